#include "DesktopLanguage.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace zorbatel::language {

namespace {

// How well a file's locale fits a language the desktop wants: 0 not at all,
// then another country's, the language's alone, the desktop's own country.
int fit(const QString &localeName, const QLocale &wanted)
{
    const QLocale locale(localeName);
    if (locale.language() != wanted.language())
        return 0;
    if (!localeName.contains(u'_') && !localeName.contains(u'-'))
        return 2;
    return locale.territory() == wanted.territory() ? 3 : 1;
}

}  // namespace

const TranslationFile *desktopLanguageFile(const QList<TranslationFile> &files, const QStringList &desktopLanguages)
{
    // A desktop that names no language (the "C" locale) needs no file read at all.
    const bool wantsSome = std::any_of(desktopLanguages.begin(), desktopLanguages.end(),
                                       [](const QString &name) { return QLocale(name).language() != QLocale::C; });
    if (!wantsSome)
        return nullptr;
    const QString section = QStringLiteral("Language");
    std::vector<std::pair<const TranslationFile *, QString>> locales;
    for (const TranslationFile &file : files) {
        const auto values = readTranslationFile(file, section);
        const QString locale = values ? values->value(section, QStringLiteral("Locale")) : QString();
        if (!locale.isEmpty())
            locales.emplace_back(&file, locale);
    }
    for (const QString &name : desktopLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::C)
            continue;
        const TranslationFile *best = nullptr;
        int bestFit = 0;
        for (const auto &[file, locale] : locales) {
            if (const int fits = fit(locale, wanted); fits > bestFit) {
                best = file;
                bestFit = fits;
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

}  // namespace zorbatel::language
