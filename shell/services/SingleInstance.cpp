#include "SingleInstance.h"

#include "ShowRequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel {

namespace {

QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Qt gives none when no runtime folder is the user's alone; the shared
    // temporary folder then serves, the user told apart in the file name.
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

// The display becomes part of a file name: encoded, it can add no separator,
// and a long one is shortened so the socket's path stays within its limit.
QString displayKey(const QString &display)
{
    const QByteArray encoded = QUrl::toPercentEncoding(display);
    if (encoded.size() <= 40)
        return QString::fromLatin1(encoded);
    return QString::fromLatin1(QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

void sayNoLock(const QString &programName, const QString &path, const char *reason)
{
    std::fprintf(stderr, "%s: cannot lock %s (%s); starting anyway, without noticing a second copy\n",
                 qPrintable(programName), qPrintable(path), reason);
}

}  // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &display, const QString &folder)
    : programName_(programName), base_(QStringLiteral("%1/%2-%3-%4")
                                           .arg(folder.isEmpty() ? runtimeFolder() : folder, programName)
                                           .arg(geteuid())
                                           .arg(displayKey(display)))
{
    const QByteArray path = QFile::encodeName(lockPath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        sayNoLock(programName, lockPath(), std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        sayNoLock(programName, lockPath(), "not a file of this user");
        ::close(fd);
        return;
    }
    // The kernel drops the lock with its holder, however that ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return;
    }
    if (errno == EWOULDBLOCK)
        anotherCopyRuns_ = true;
    else
        sayNoLock(programName, lockPath(), std::strerror(errno));
    ::close(fd);
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so it never takes a later copy's.
    listener_.reset();
    // The file stays: removing it would let two copies lock two files.
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

void SingleInstance::askRunningCopyToShow(const QByteArray &activationToken) const
{
    sendShowRequest(socketPath(), activationToken);
}

void SingleInstance::answerLaterStarts(ShowHandler show)
{
    // Without the lock the socket may be a live copy's.
    if (lockFd_ < 0)
        return;
    listener_ = std::make_unique<ShowRequestListener>(socketPath(), std::move(show));
    if (!listener_->isListening())
        std::fprintf(stderr, "%s: cannot listen at %s (%s); a second start will not show this program\n",
                     qPrintable(programName_), qPrintable(socketPath()), qPrintable(listener_->errorString()));
}

QString currentDisplay(const QStringList &arguments)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        const qsizetype option = arguments.indexOf(QStringLiteral("-display"));
        QString name =
            option >= 0 && option + 1 < arguments.size() ? arguments[option + 1] : qEnvironmentVariable("DISPLAY");
        // ":0.0" is screen 0 of the display ":0".
        static const QRegularExpression screen(QStringLiteral("\\.[0-9]+$"));
        return QStringLiteral("x11") + name.remove(screen);
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("wayland:") + qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return platform;
}

}  // namespace zorbatel
