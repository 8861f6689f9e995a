#pragma once

#include <QString>
#include <QStringList>

namespace zorbatel::language {

inline const QString TranslationSuffix = QStringLiteral(".lng");

// The translation file of a language in the program folder: `<name>.lng`
// (".lng" alone for no language, which is never there). Empty for a name
// that is not plain, so no path leaves the folder.
QString translationFilePath(const QString &programFolder, const QString &languageName);

// File names of the translation files in the folder, sorted by name: normal
// files only, ending in ".lng" exactly as the paths above are built.
QStringList translationFileNames(const QString &programFolder);

}  // namespace zorbatel::language
