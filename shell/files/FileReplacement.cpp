#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

// The temporary files of writes of `base`: "." + base + "." + a random
// number in base 36 + ".new".
QByteArray temporaryName(const QByteArray &base, quint32 number)
{
    return '.' + base + '.' + QByteArray::number(number, 36) + ".new";
}

bool isTemporaryName(QByteArrayView name, const QByteArray &base)
{
    const QByteArray head = '.' + base + '.';
    const QByteArrayView tail(".new");
    if (!name.startsWith(head) || !name.endsWith(tail) || name.size() <= head.size() + tail.size())
        return false;
    const QByteArrayView number = name.sliced(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(number.begin(), number.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// The folder a write replaces its file in. Every write holds it shared while
// its temporary file exists; a write that finds it held by nobody knows that
// every temporary file there was left by a writer that died (killed, or the
// machine stopped), and removes those of its own file before it shares it.
class Folder {
public:
    Folder(const QByteArray &path, const QByteArray &base)
        : fd_(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0) {
            openError_ = lastError();
            return;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            removeDeadWritersTemporaries(path, base);
        ::flock(fd_, LOCK_SH);
    }
    ~Folder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    std::error_code sync() const;

private:
    static void removeDeadWritersTemporaries(const QByteArray &path, const QByteArray &base);

    int fd_;
    std::error_code openError_;
};

void Folder::removeDeadWritersTemporaries(const QByteArray &path, const QByteArray &base)
{
    DIR *listing = ::opendir(path.constData());
    if (!listing)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        struct stat info {};
        if (isTemporaryName(entry->d_name, base)
            && ::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

std::error_code Folder::sync() const
{
    if (fd_ < 0)
        return openError_;
    // Some file systems cannot sync a folder at all; the rename then stands
    // as the file system keeps it.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        return lastError();
    return {};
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
        temporary.path = folder + '/' + temporaryName(base, QRandomGenerator::global()->generate());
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
    const QByteArray base = QFile::encodeName(info.fileName());
    const Folder writing(folder, base);
    if (auto error = hookError(hook, ReplaceStep::CreateTemporary))
        return error;
    Temporary temporary;
    std::error_code error = createTemporary(folder, base, modeFor(target, newFileMode), temporary);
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
    return writing.sync();
}

}  // namespace zorbatel::files
