/*
 * Reads and writes the class-wide settings file in a class folder, and turns a failed write into
 * an exit status and an administrator's message. setClassSwitch chains writeClassValue,
 * writeExitStatus and classWriteFailure into a command's answer, and readClassSwitch maps the
 * stored word back to on, off or nothing.
 */
#include "ClassSettings.h"

#include "OneLine.h"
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
    // A successful mkdir means the folder is new, so chmod sets 0755 regardless of the umask. An
    // existing folder keeps its mode, and any other failure, such as a missing parent, returns
    // errno.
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
    // EACCES and EPERM both count as no permission and EROFS as read-only. Anything else, such as
    // a full disk, is a plain failed write.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return ExitNoPermission;
    if (error == std::errc::read_only_file_system)
        return ExitReadOnly;
    return ExitWriteFailed;
}

QString classWriteFailure(const std::error_code &error, const QString &file)
{
    // Chooses the message through the same mapping as the exit status, so the words always match
    // the status returned.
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

std::optional<bool> readClassSwitch(const ClassSwitch &which, const QString &classFolder)
{
    const auto value = readProfileValue(classSettingsFile(classFolder), which.section.toString(), which.key.toString());
    if (!value)
        return std::nullopt;
    // For example, " Yes " becomes "yes" and gives true, while "maybe" gives nothing, just like a
    // missing key.
    const QString word = value->trimmed().toLower();
    for (const char *on : {"on", "yes", "true", "1"})
        if (word == QLatin1String(on))
            return true;
    for (const char *off : {"off", "no", "false", "0"})
        if (word == QLatin1String(off))
            return false;
    return std::nullopt;
}

CommandAnswer setClassSwitch(const ClassSwitch &which, bool on, const QString &program, const QString &classFolder)
{
    const QString state = on ? QStringLiteral("on") : QStringLiteral("off");
    const QString file = oneLine(classSettingsFile(classFolder));
    const std::error_code error = writeClassValue(classFolder, which.section.toString(), which.key.toString(), state);
    if (error)
        return {writeExitStatus(error), {}, program + QStringLiteral(": ") + classWriteFailure(error, file) + u'\n'};
    return {ExitDone,
            QStringLiteral("%1 is now %2 for every user of both programs (%3)\n").arg(which.what, state, file),
            {}};
}

}  // namespace zorbatel::files
