/*
 * Chooses the language a start speaks. The settings' stored name comes first, where a class-wide
 * name must match an installed translation file; otherwise a desktop language that has a file is
 * used. That language's translation then supplies the texts and a BCP 47 locale.
 */
#include "StartLanguage.h"

#include "DesktopLanguage.h"
#include "LanguageName.h"
#include "SystemLanguage.h"

#include "shell/files/OneLine.h"

#include <QLocale>

#include <cstdio>

namespace zorbatel::language {

std::optional<QString> storedLanguage(const LanguageSettingStore &settings, const QString &programFolder,
                                      const QList<TranslationFile> &files, const NotInstalled &notInstalled)
{
    const auto stored = settings.load(programFolder, [&](const QString &file, const QString &name) {
        // The class-wide file is edited by hand for a whole room of pupils.
        if (file != settings.classFile() || (isPlainLanguageName(name) && findTranslationFile(files, name)))
            return true;
        notInstalled(file, name);
        return false;
    });
    // Anything but a plain name counts as no choice.
    if (!stored || !isPlainLanguageName(*stored))
        return std::nullopt;
    return stored;
}

QString notInstalledLine(const QString &file, const QString &name)
{
    return files::oneLine(QStringLiteral("zorbatel2: %1 names the language '%2', which is not installed; it is "
                                         "taken as unset (see --list-languages)")
                              .arg(file, name));
}

LanguageTexts startLanguageTexts(const LanguageSettingStore &settings, const QString &programFolder,
                                 const QStringList &localTranslationFolders)
{
    const QStringList folders = translationFolders(programFolder, localTranslationFolders);
    const QList<TranslationFile> files = translationFiles(folders);
    const auto tell = [](const QString &file, const QString &name) {
        std::fprintf(stderr, "%s\n", qPrintable(notInstalledLine(file, name)));
    };
    // With no desktop match the name stays empty, readTranslation then gives nothing, and the
    // texts are empty.
    QString name = storedLanguage(settings, programFolder, files, tell).value_or(QString());
    if (name.isEmpty()) {
        if (const TranslationFile *desktop = desktopLanguageFile(files, desktopLanguages()))
            name = desktop->language;
    }
    const auto values = readTranslation(folders, name);
    if (!values)
        return {};
    const QString locale = values->value(QStringLiteral("Language"), QStringLiteral("Locale"));
    // The lambda holds its own copy of the values, so the texts outlive this call. Example: Locale
    // "pt_BR" gives "pt-BR".
    return {[values = *values](const QString &key) { return values.value(QStringLiteral("Strings"), key); },
            locale.isEmpty() ? QString() : QLocale(locale).bcp47Name()};
}

}  // namespace zorbatel::language
