#include "RecordFile.h"

#include "RecordLine.h"

#include "shell/files/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel::record {

namespace {

using files::FileDescriptor;

// Another program holds the lock for one write and a sync; a lesson never
// waits longer than this for a lock that something else keeps. Tries come
// often, as a program writing line after line frees the lock only briefly.
constexpr std::chrono::seconds LockWait{2};
constexpr std::chrono::microseconds LockRetry{250};
// Each try after the first follows a rotation by another program.
constexpr int OpenTries = 8;

std::error_code systemError(int error) { return {error, std::generic_category()}; }
std::error_code lastError() { return systemError(errno); }

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray() : path.left(slash);
}

// The folder and every missing folder above it, each readable by its user
// alone whatever the umask.
std::error_code makeFolders(const QByteArray &folder)
{
    if (folder.isEmpty())
        return {};
    if (::mkdir(folder.constData(), 0700) == 0)
        return ::chmod(folder.constData(), 0700) == 0 ? std::error_code() : lastError();
    if (errno == EEXIST)
        return {};
    if (errno != ENOENT)
        return lastError();
    if (auto error = makeFolders(parentOf(folder)))
        return error;
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return lastError();
    return ::chmod(folder.constData(), 0700) == 0 ? std::error_code() : lastError();
}

std::error_code syncFolder(const QByteArray &folder)
{
    const FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return lastError();
    return ::fsync(fd.get()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

// Read and write, so that the last byte can be looked at; never blocking on
// a pipe put in the file's place.
constexpr int OpenFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The file opened, created readable by its user alone when missing.
std::error_code openRecord(const QByteArray &path, int &fd)
{
    fd = ::open(path.constData(), OpenFlags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        if (::fchmod(fd, 0600) != 0)
            return lastError();
        return syncFolder(parentOf(path));
    }
    if (errno != EEXIST)
        return lastError();
    fd = ::open(path.constData(), OpenFlags);
    return fd >= 0 ? std::error_code() : lastError();
}

std::error_code lockWithin(int fd, std::chrono::steady_clock::duration wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return {};
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return lastError();
        if (std::chrono::steady_clock::now() >= deadline)
            return systemError(EBUSY);
        std::this_thread::sleep_for(LockRetry);
    }
}

// Whether the locked descriptor is still the file at `path`: another
// program may have moved it to the older file while this one waited.
bool isCurrent(const struct stat &locked, const QByteArray &path)
{
    struct stat now {};
    return ::stat(path.constData(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino;
}

bool endsInNewline(int fd, off_t size)
{
    char last = '\n';
    return size == 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

// One write, so that a reader or a crash sees the lines whole or not at
// all; a write cut short (a full disk) is taken back.
std::error_code writeOnce(int fd, off_t size, const QByteArray &bytes)
{
    ssize_t wrote = -1;
    do
        wrote = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    while (wrote < 0 && errno == EINTR);
    if (wrote == bytes.size())
        return ::fdatasync(fd) == 0 ? std::error_code() : lastError();
    const std::error_code error = wrote < 0 ? lastError() : systemError(ENOSPC);
    if (wrote > 0 && ::ftruncate(fd, size) != 0)
        return lastError();
    return error;
}

}  // namespace

QString defaultRecordFile()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/zorbatel/record.csv");
}

QString olderRecordFile(const QString &path)
{
    const QFileInfo info(path);
    const QString older = info.completeBaseName() + QStringLiteral(".1.") + info.suffix();
    return info.dir().filePath(older);
}

RecordFile::RecordFile(QString path, qint64 maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

std::error_code RecordFile::append(QByteArrayView lines) const
{
    if (path_.isEmpty())
        return systemError(ENOENT);
    const QByteArray path = QFile::encodeName(path_);
    if (auto error = makeFolders(parentOf(path)))
        return error;
    for (int attempt = 0; attempt < OpenTries; ++attempt) {
        int opened = -1;
        const std::error_code openError = openRecord(path, opened);
        const FileDescriptor fd(opened);
        if (openError)
            return openError;
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0)
            return lastError();
        if (!S_ISREG(info.st_mode))
            return systemError(EINVAL);
        if (auto error = lockWithin(fd.get(), LockWait))
            return error;
        if (::fstat(fd.get(), &info) != 0)
            return lastError();
        if (!isCurrent(info, path))
            continue;
        // Should the move fail, the lines still go into the larger file.
        if (info.st_size > 0 && info.st_size + lines.size() > maxBytes_
            && ::rename(path.constData(), QFile::encodeName(olderRecordFile(path_)).constData()) == 0)
            continue;
        QByteArray bytes;
        if (info.st_size == 0)
            bytes = RecordHeader.toByteArray() + '\n';
        // A line cut short by an older program or a crash stays a line of its own.
        else if (!endsInNewline(fd.get(), info.st_size))
            bytes = "\n";
        bytes += lines;
        return writeOnce(fd.get(), info.st_size, bytes);
    }
    return systemError(EBUSY);
}

}  // namespace zorbatel::record
