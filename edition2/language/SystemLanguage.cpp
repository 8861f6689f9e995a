#include "SystemLanguage.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zorbatel::language {

namespace {

// "&Ja" is shown as "Ja": our buttons take plain text.
QString withoutShortcutMark(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" stands for one ampersand.
        if (text[i] == u'&' && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

}  // namespace

QStringList desktopLanguages() { return QLocale::system().uiLanguages(); }

ButtonTexts qtButtonTexts(const QString &localeName)
{
    const QLocale locale(localeName);
    if (localeName.isEmpty() || locale.language() == QLocale::C)
        return {};
    // Qt's own texts are English; its English translation file is empty.
    if (locale.language() == QLocale::English)
        return {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("OK")};
    QTranslator translator;
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    auto text = [&](const char *source) { return withoutShortcutMark(translator.translate("QPlatformTheme", source)); };
    return {text("&Yes"), text("&No"), text("OK")};
}

}  // namespace zorbatel::language
