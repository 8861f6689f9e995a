#pragma once

#include <unistd.h>

namespace zorbatel::files {

// An open file descriptor of the system, closed when it goes; negative when
// the open failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace zorbatel::files
