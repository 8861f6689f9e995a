/*
 * Finds the translation files of a list of folders and reads one language's file. Each folder is
 * listed by raw bytes, keeping regular files with the suffix whose decoded names are plain and
 * showable. Within a folder, and then across folders, one file per exact name is kept, earlier
 * folders first. readTranslation first tries the exact path in each folder and falls back to a
 * case-insensitive match in that listing.
 */
#include "TranslationFiles.h"

#include "LanguageName.h"
#include "shell/files/ProfileFile.h"
#include "shell/files/ProfileText.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel::language {

namespace {

QByteArray inFolder(const QByteArray &folder, QByteArrayView name)
{
    return (folder.endsWith('/') ? folder : folder + '/') + name.toByteArray();
}

bool hasTranslationSuffix(QByteArrayView name)
{
    const qsizetype length = TranslationSuffix.size();
    // The comparison ignores letter case, so "fr.LNG" counts; a name no longer than the suffix
    // does not.
    return name.size() > length && qstrnicmp(name.data() + name.size() - length, length, ".lng", length) == 0;
}

bool isRegularFile(DIR *folder, const char *name)
{
    struct stat status {};
    // Flags 0 follow symbolic links, so a link to a regular file counts, and a folder with the
    // suffix does not.
    return ::fstatat(::dirfd(folder), name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

// A path that is not valid UTF-8 has no text form that Qt opens: the file is
// opened by its bytes and read through the path of that open descriptor.
std::optional<files::ProfileValues> readByBytes(const QByteArray &filePath, QStringView onlySection)
{
    // O_NONBLOCK keeps the open of a FIFO from blocking; the descriptor is closed once the read
    // returns.
    const int descriptor = ::open(filePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const auto closeDescriptor = qScopeGuard([descriptor] { ::close(descriptor); });
    return files::readProfile(QStringLiteral("/proc/self/fd/%1").arg(descriptor), onlySection);
}

// Ordered by name, letter case aside first; of two of the same name the
// first stays.
void keepFirstOfEachName(QList<TranslationFile> &files)
{
    std::stable_sort(files.begin(), files.end(), [](const TranslationFile &a, const TranslationFile &b) {
        // Sorts case-insensitively first, with exact order as a tie break, so "fr" and "FR" sit
        // side by side; stable_sort keeps the earlier of two equal names first.
        if (const int order = a.language.compare(b.language, Qt::CaseInsensitive))
            return order < 0;
        return a.language.compare(b.language) < 0;
    });
    const auto sameName = [](const TranslationFile &a, const TranslationFile &b) { return a.language == b.language; };
    // unique drops only exact duplicates: "fr" and "FR" both stay.
    files.erase(std::unique(files.begin(), files.end(), sameName), files.end());
}

QList<TranslationFile> filesOfFolder(const QString &folderName)
{
    const QByteArray folderPath = QFile::encodeName(folderName);
    DIR *folder = ::opendir(folderPath.constData());
    if (!folder)
        return {};
    const auto closeFolder = qScopeGuard([folder] { ::closedir(folder); });

    // Names are taken as bytes: Qt's own listing leaves out a name that is not UTF-8.
    QList<TranslationFile> files;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArrayView name(entry->d_name);
        // Dot files are skipped, as are the "." and ".." entries.
        if (name.startsWith('.') || !hasTranslationSuffix(name) || !isRegularFile(folder, entry->d_name))
            continue;
        const QString language = files::decodeTextLine(name.chopped(TranslationSuffix.size()));
        if (isPlainLanguageName(language) && isShowableLanguageName(language))
            files.append({language, inFolder(folderPath, name)});
    }

    auto namedByPath = [&folderName](const TranslationFile &file) {
        // True when the file's bytes are what its decoded name encodes back to, so a name read as
        // it is beats one that only decodes to the same text.
        return file.filePath == QFile::encodeName(translationFilePath(folderName, file.language));
    };
    // The listing's order is the file system's: this one is not.
    std::sort(files.begin(), files.end(), [&](const TranslationFile &a, const TranslationFile &b) {
        if (namedByPath(a) != namedByPath(b))
            return namedByPath(a);
        // Ties are broken by path bytes; keepFirstOfEachName then keeps this order among equal
        // names.
        return a.filePath < b.filePath;
    });
    keepFirstOfEachName(files);
    return files;
}

}  // namespace

QString translationFilePath(const QString &programFolder, const QString &languageName)
{
    // An empty name is allowed and gives the folder plus the suffix alone.
    if (!languageName.isEmpty() && !isPlainLanguageName(languageName))
        return {};
    const QString separator = programFolder.endsWith(u'/') ? QString() : QStringLiteral("/");
    return programFolder + separator + languageName + TranslationSuffix;
}

QStringList translationFolders(const QString &programFolder, const QStringList &local)
{
    // Local folders come first, so their files win over the program folder's.
    return local + QStringList{programFolder};
}

QList<TranslationFile> translationFiles(const QStringList &folders)
{
    QList<TranslationFile> files;
    for (const QString &folder : folders)
        files += filesOfFolder(folder);
    keepFirstOfEachName(files);
    return files;
}

const TranslationFile *findTranslationFile(const QList<TranslationFile> &files, const QString &language)
{
    // Exact case is tried over the whole list before any case-insensitive match; the pointer stays
    // valid only while `files` is unchanged.
    for (Qt::CaseSensitivity letterCase : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const auto found = std::find_if(files.cbegin(), files.cend(), [&](const TranslationFile &file) {
            return file.language.compare(language, letterCase) == 0;
        });
        if (found != files.cend())
            return &*found;
    }
    return nullptr;
}

std::optional<files::ProfileValues> readTranslationFile(const TranslationFile &file, QStringView onlySection)
{
    const QString path = QFile::decodeName(file.filePath);
    if (QFile::encodeName(path) != file.filePath)
        return readByBytes(file.filePath, onlySection);
    return files::readProfile(path, onlySection);
}

std::optional<files::ProfileValues> readTranslation(const QStringList &folders, const QString &language)
{
    if (language.isEmpty())
        return std::nullopt;
    for (const QString &folder : folders) {
        const QString path = translationFilePath(folder, language);
        // translationFilePath is empty only for a name that is not plain, so no folder can help.
        if (path.isEmpty())
            return std::nullopt;
        if (auto values = files::readProfile(path))
            return values;
        // A file that is there but cannot be read is not replaced by another.
        if (QFileInfo::exists(path))
            return std::nullopt;
    }
    // Reached when no exact path exists; the listing lets "FR" find the file of "fr" on a
    // case-sensitive file system.
    const QList<TranslationFile> files = translationFiles(folders);
    if (const TranslationFile *file = findTranslationFile(files, language))
        return readTranslationFile(*file);
    return std::nullopt;
}

}  // namespace zorbatel::language
