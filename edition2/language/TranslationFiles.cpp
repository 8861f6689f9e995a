#include "TranslationFiles.h"

#include "LanguageName.h"

#include <QDir>

namespace zorbatel::language {

QString translationFilePath(const QString &programFolder, const QString &languageName) {
    if (!languageName.isEmpty() && !isPlainLanguageName(languageName))
        return {};
    const QString separator = programFolder.endsWith(u'/') ? QString() : QStringLiteral("/");
    return programFolder + separator + languageName + TranslationSuffix;
}

QStringList translationFileNames(const QString &programFolder) {
    const QDir folder(programFolder, u'*' + TranslationSuffix, QDir::Name,
                      QDir::Files | QDir::CaseSensitive);
    return folder.entryList();
}

}  // namespace zorbatel::language
