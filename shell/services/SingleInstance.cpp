#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace zorbatel {

namespace {
QString defaultLockPath(const QString &programName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + programName + QStringLiteral(".lock");
}
}  // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &lockPath)
    : lock_(lockPath.isEmpty() ? defaultLockPath(programName) : lockPath)
{
    // Only a dead owner makes a lock stale, however old it is.
    lock_.setStaleLockTime(0);
    locked_ = lock_.tryLock(0);
}

}  // namespace zorbatel
