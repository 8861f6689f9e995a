#include "RegularFileRead.h"

#include "FileDescriptor.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel::files {

namespace {

using Status = RegularFileRead::Status;

RegularFileRead refused(Status status, int error = 0) { return {status, {}, error}; }

RegularFileRead failed(int error)
{
    return refused(error == ENOENT || error == ENOTDIR ? Status::Missing : Status::Unreadable, error);
}

}  // namespace

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return refused(Status::Missing, ENOENT);
    const QByteArray name = QFile::encodeName(path);
    // Looked at first so that a device is not even opened (opening some has
    // effects of its own); what decides is the opened file's own kind below.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return refused(Status::NotRegularFile);

    // Without O_NONBLOCK, a pipe put in the file's place in between would
    // block the open until some writer came.
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return failed(errno);
    if (::fstat(file.get(), &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return refused(Status::NotRegularFile);
    if (info.st_size > maxBytes)
        return refused(Status::TooLarge);

    // The size is a hint only: the file may grow while it is read.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size) + 1);
    constexpr qsizetype Chunk = 64 * 1024;
    for (;;) {
        const qsizetype at = bytes.size();
        const qsizetype room = static_cast<qsizetype>(qMin<qint64>(Chunk, maxBytes + 1 - at));
        bytes.resize(at + room);
        const ssize_t got = ::read(file.get(), bytes.data() + at, static_cast<size_t>(room));
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0)
            return failed(errno);
        bytes.resize(at + got);
        if (bytes.size() > maxBytes)
            return refused(Status::TooLarge);
        if (got == 0)
            return {Status::Read, bytes, 0};
    }
}

}  // namespace zorbatel::files
