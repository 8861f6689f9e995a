#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace zorbatel::testing {

// A sound server that takes every connection and never answers, as a hung
// PulseAudio does: it listens at <runtime folder>/pulse/native and never
// accepts, so a client's connection completes and its first request waits.
// Points this process's audio clients at it; make it before the first sound.
class StalledAudioServer {
public:
    StalledAudioServer()
    {
        const QString socketPath = runtime_.filePath(QStringLiteral("pulse/native"));
        QDir(runtime_.path()).mkdir(QStringLiteral("pulse"));
        const QByteArray path = QFile::encodeName(socketPath);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(fd_, 64) != 0)
            return;
        listening_ = true;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        qputenv("PULSE_SERVER", "unix:" + path);
    }
    ~StalledAudioServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    StalledAudioServer(const StalledAudioServer &) = delete;
    StalledAudioServer &operator=(const StalledAudioServer &) = delete;

    bool listening() const { return listening_; }

private:
    QTemporaryDir runtime_;
    int fd_ = -1;
    bool listening_ = false;
};

}  // namespace zorbatel::testing
