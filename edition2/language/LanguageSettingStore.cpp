/*
 * Finds and keeps the chosen language in three settings files: the user's, the class-wide one and
 * the program folder's. Whether the program folder counts as installed decides both the reading
 * order and where save writes. readingOrder feeds load, which stops at the first file whose name
 * is non-empty and accepted. save writes beside a hand-built program and otherwise into the user's
 * file. The three folders are fixed at construction, and nothing else is kept between calls.
 */
#include "LanguageSettingStore.h"

#include "shell/files/ClassSettings.h"
#include "shell/files/OtherUsersFolder.h"
#include "shell/files/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

#include <unistd.h>

namespace zorbatel::language {

namespace {

const QString Section = QStringLiteral("Language");
const QString Key = QStringLiteral("CurrentLanguage");

QString settingsFile(const QString &folder)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(LanguageSettingStore::FileName.toString());
}

// Symbolic links resolved, so that a launcher's link or a link into /usr
// tells nothing false.
QString realPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path is used
    // then, with its links unresolved.
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

bool isWithin(const QString &path, const QString &folder)
{
    const QString inside = realPath(path);
    const QString outer = realPath(folder);
    // The trailing slash keeps a sibling out: with folder "/usr", "/usr/lib/x" is within but
    // "/usrlocal" is not; a folder "/" already ends in one.
    return inside == outer || inside.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

// access checks with the real user and group IDs.
bool mayWrite(const QString &folder) { return ::access(QFile::encodeName(folder).constData(), W_OK) == 0; }

}  // namespace

QString LanguageSettingStore::defaultUserFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Empty when Qt finds no writable configuration location, which makes userFile empty too.
    return config.isEmpty() ? QString() : config + QStringLiteral("/zorbatel2");
}

LanguageSettingStore::LanguageSettingStore(QString userFolder, QString classFolder, QString systemFolder)
    : userFolder_(std::move(userFolder)), classFolder_(std::move(classFolder)), systemFolder_(std::move(systemFolder))
{}

// Empty, so never read or written, when the user has no configuration folder.
QString LanguageSettingStore::userFile() const { return settingsFile(userFolder_); }

QString LanguageSettingStore::classFile() const { return settingsFile(classFolder_); }

bool LanguageSettingStore::isInstalled(const QString &programFolder) const
{
    // Either test alone is enough, so a writable folder under the system folder still counts as
    // installed.
    return isWithin(programFolder, systemFolder_) || !mayWrite(programFolder);
}

QStringList LanguageSettingStore::readingOrder(const QString &programFolder) const
{
    QStringList files;
    if (!userFile().isEmpty())
        files << userFile();
    // Installed: user, class, program; hand-built: user, program, class.
    if (isInstalled(programFolder))
        files << classFile() << settingsFile(programFolder);
    else
        files << settingsFile(programFolder) << classFile();
    return files;
}

std::optional<QString> LanguageSettingStore::load(const QString &programFolder, const NameCheck &counts) const
{
    std::optional<QString> found;
    for (const QString &file : readingOrder(programFolder)) {
        const auto name = files::readProfileValue(file, Section, Key);
        // A refused or empty name still marks the file as read, so found becomes empty rather than
        // nothing.
        if (name && !name->isEmpty() && (!counts || counts(file, *name)))
            return name;
        if (name)
            found = QString();
    }
    return found;
}

LanguageSave LanguageSettingStore::save(const QString &programFolder, const QString &name) const
{
    using Outcome = LanguageSave::Outcome;
    const QString user = userFile();
    // When writing beside a hand-built program fails, the choice falls through to the user's file.
    if (!isInstalled(programFolder)) {
        if (files::writeProfileValue(settingsFile(programFolder), Section, Key, name)) {
            // The program folder holds the choice again; an older copy must not shadow it.
            if (!user.isEmpty())
                QFile::remove(user);
            return {};
        }
    }
    if (user.isEmpty())
        return {Outcome::NotWritten, user, std::make_error_code(std::errc::no_such_file_or_directory)};
    // Checked before create_directories, so no folder is made there either.
    if (files::superuserInAnotherUsersFolder(userFolder_))
        return {Outcome::OtherUsersFolder, user, {}};
    std::error_code error;
    // An existing folder is no error; a failure here skips the write and is reported in the
    // result.
    std::filesystem::create_directories(QFile::encodeName(userFolder_).toStdString(), error);
    if (!error)
        error = files::writeProfileValue(user, Section, Key, name).error;
    return error ? LanguageSave{Outcome::NotWritten, user, error} : LanguageSave{};
}

std::error_code LanguageSettingStore::saveClassDefault(const QString &name) const
{
    return files::writeClassValue(classFolder_, Section, Key, name);
}

}  // namespace zorbatel::language
