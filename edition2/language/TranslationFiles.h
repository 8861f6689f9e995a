#pragma once

#include "shell/files/ProfileValues.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorbatel::language {

inline const QString TranslationSuffix = QStringLiteral(".lng");

// The folders where an administrator adds translations of the machine's own,
// so that nothing is put among the package's files: the configuration
// folder first, then the local data folder.
inline const QStringList LocalTranslationFolders = {QStringLiteral("/etc/zorbatel/languages"),
                                                    QStringLiteral("/usr/local/share/zorbatel/languages")};

// The folders translation files are read from, in their order: `local`, then
// the program folder. Of two files of one name, the one in the earlier folder
// is read, so that a machine's own copy stands in for a shipped one.
QStringList translationFolders(const QString &programFolder, const QStringList &local = LocalTranslationFolders);

// One translation file of the translation folders.
struct TranslationFile {
    QString language;     // the file name less its ".lng", as the menu shows it
    QByteArray filePath;  // the path as the file system names it
};

// The translation file of a language in the program folder: `<name>.lng`
// (".lng" alone for no language, which is never there). Empty for a name
// that is not plain, so no path leaves the folder.
QString translationFilePath(const QString &programFolder, const QString &languageName);

// The translation files of the folders, ordered by name without regard to
// letter case: regular files, not hidden, ending in ".lng" in any letter
// case, whose names can be shown. A name that is not valid UTF-8 is read as
// Windows-1252 (as a Windows system named it); of two files that show the
// same name, the one of the earlier folder is kept, and within a folder the
// one `translationFilePath` names. A folder that is missing adds nothing.
QList<TranslationFile> translationFiles(const QStringList &folders);

// The file of a language: the one of that very name, else the one whose
// name differs from it only in letter case. Null when there is none.
const TranslationFile *findTranslationFile(const QList<TranslationFile> &files, const QString &language);

// With `onlySection`, that section alone is read (see readProfile).
std::optional<files::ProfileValues> readTranslationFile(const TranslationFile &file, QStringView onlySection = {});

// The values of a language's file, looked for as `findTranslationFile`
// does among `translationFiles(folders)`; nothing when there is no file to
// read.
std::optional<files::ProfileValues> readTranslation(const QStringList &folders, const QString &language);

}  // namespace zorbatel::language
