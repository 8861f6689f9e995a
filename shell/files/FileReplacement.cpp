#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel::files {

namespace {

std::error_code systemError(int error) { return {error, std::generic_category()}; }

std::error_code lastError() { return systemError(errno); }

std::error_code hookError(const ReplaceHook &hook, ReplaceStep step) { return hook ? hook(step) : std::error_code(); }

// A new file keeps the mode of the one it replaces, so that a class-wide
// setting stays readable by everyone whatever the writer's umask.
mode_t modeFor(const QByteArray &target, mode_t newFileMode)
{
    struct stat info {};
    if (::stat(target.constData(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return newFileMode;
}

std::error_code writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return lastError();
        if (wrote == 0)
            return systemError(EIO);
        done += wrote;
    }
    return {};
}

std::error_code closeFile(int fd)
{
    // Linux closes the descriptor even when close reports an error.
    return ::close(fd) == 0 ? std::error_code() : lastError();
}

std::error_code syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    std::error_code error;
    // Some file systems cannot sync a folder at all; the rename then stands
    // as the file system keeps it.
    if (::fsync(fd) != 0 && errno != EINVAL)
        error = lastError();
    ::close(fd);
    return error;
}

// A temporary file in the folder of `target`, created afresh so that two
// writers never share one.
struct Temporary {
    QByteArray path;
    int fd = -1;
};

std::error_code createTemporary(const QByteArray &folder, const QByteArray &base, mode_t mode, Temporary &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary.path =
            folder + "/." + base + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".new";
        temporary.fd = ::open(temporary.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (temporary.fd >= 0)
            return ::fchmod(temporary.fd, mode) == 0 ? std::error_code() : lastError();
        if (errno != EEXIST)
            return lastError();
    }
    return systemError(EEXIST);
}

std::error_code writeTemporary(const Temporary &temporary, const QByteArray &bytes, const ReplaceHook &hook)
{
    if (auto error = hookError(hook, ReplaceStep::Write))
        return error;
    if (auto error = writeAll(temporary.fd, bytes))
        return error;
    if (auto error = hookError(hook, ReplaceStep::SyncFile))
        return error;
    // A full disk may show only now, when the data is put on it.
    if (::fsync(temporary.fd) != 0)
        return lastError();
    return {};
}

}  // namespace

std::error_code replaceFile(const QString &path, const QByteArray &bytes, const ReplaceHook &hook, mode_t newFileMode)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (auto error = hookError(hook, ReplaceStep::CreateTemporary))
        return error;
    Temporary temporary;
    std::error_code error =
        createTemporary(folder, QFile::encodeName(info.fileName()), modeFor(target, newFileMode), temporary);
    if (temporary.fd < 0)
        return error;
    if (!error)
        error = writeTemporary(temporary, bytes, hook);
    const std::error_code closed = closeFile(temporary.fd);
    if (!error)
        error = closed;
    if (!error)
        error = hookError(hook, ReplaceStep::Rename);
    if (!error && ::rename(temporary.path.constData(), target.constData()) != 0)
        error = lastError();
    if (error) {
        ::unlink(temporary.path.constData());
        return error;
    }
    if (auto synced = hookError(hook, ReplaceStep::SyncFolder))
        return synced;
    return syncFolder(folder);
}

}  // namespace zorbatel::files
