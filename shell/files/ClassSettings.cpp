#include "ClassSettings.h"

#include "ProfileFile.h"

#include "shell/ExitStatus.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace zorbatel::files {

QString classSettingsFile(const QString &classFolder)
{
    return QDir(classFolder).filePath(ClassSettingsFileName.toString());
}

std::error_code writeClassValue(const QString &classFolder, const QString &section, const QString &key,
                                const QString &value)
{
    // Readable by every user whatever the administrator's umask.
    const QByteArray folder = QFile::encodeName(classFolder);
    if (::mkdir(folder.constData(), 0755) == 0)
        ::chmod(folder.constData(), 0755);
    else if (errno != EEXIST)
        return {errno, std::generic_category()};
    return writeProfileValue(classSettingsFile(classFolder), section, key, value).error;
}

int writeExitStatus(const std::error_code &error)
{
    if (!error)
        return ExitDone;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return ExitNoPermission;
    if (error == std::errc::read_only_file_system)
        return ExitReadOnly;
    return ExitWriteFailed;
}

QString classWriteFailure(const std::error_code &error, const QString &file)
{
    switch (writeExitStatus(error)) {
    case ExitNoPermission:
        return QStringLiteral("no permission to write %1; run it with sudo").arg(file);
    case ExitReadOnly:
        return QStringLiteral("%1 lies on a read-only file system; nothing was changed").arg(file);
    default:
        return QStringLiteral("cannot write %1 (%2); nothing was changed")
            .arg(file, QString::fromLocal8Bit(error.message()));
    }
}

}  // namespace zorbatel::files
