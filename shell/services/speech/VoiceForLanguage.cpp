#include "VoiceForLanguage.h"

#include <QStringList>

#include <algorithm>

namespace zorbatel {
namespace {

// The country a language's texts are written for where the locale names
// none; Qt's likeliest country otherwise. The English texts spell as in
// Britain.
QLocale::Territory homeCountry(QLocale::Language language)
{
    if (language == QLocale::English)
        return QLocale::UnitedKingdom;
    return QLocale(language).territory();
}

// The ways a voice's name may name a country: in English, in the language,
// and as espeak-ng calls the two English-speaking ones it names otherwise.
QStringList countryNames(QLocale::Language language, QLocale::Territory country)
{
    QStringList names{QLocale::territoryToString(country), QLocale(language, country).nativeTerritoryName()};
    if (country == QLocale::UnitedStates)
        names << QStringLiteral("America");
    if (country == QLocale::UnitedKingdom)
        names << QStringLiteral("Great Britain");
    return names;
}

bool namesCountry(const QString &locale) { return locale.contains(u'_') || locale.contains(u'-'); }

// The countries to look for, the best first.
QList<QLocale::Territory> countriesFor(const QString &wanted, const QLocale &desktop)
{
    const QLocale asked(wanted);
    QList<QLocale::Territory> countries;
    if (namesCountry(wanted))
        countries << asked.territory();
    if (desktop.language() == asked.language())
        countries << desktop.territory();
    countries << homeCountry(asked.language());
    return countries;
}

}  // namespace

std::optional<OfferedVoice> voiceForLanguage(const QString &wanted, const QLocale &desktop,
                                             const QList<OfferedVoice> &offered)
{
    const QLocale::Language language = QLocale(wanted).language();
    QList<OfferedVoice> ofLanguage;
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(ofLanguage),
                 [language](const OfferedVoice &voice) { return voice.locale.language() == language; });
    if (ofLanguage.isEmpty())
        return std::nullopt;
    const auto first = [&ofLanguage](const auto &fits) -> std::optional<OfferedVoice> {
        const auto voice = std::find_if(ofLanguage.begin(), ofLanguage.end(), fits);
        return voice == ofLanguage.end() ? std::nullopt : std::optional(*voice);
    };
    for (QLocale::Territory country : countriesFor(wanted, desktop)) {
        const QStringList names = countryNames(language, country);
        if (auto named = first([&names](const OfferedVoice &voice) {
                return std::any_of(names.begin(), names.end(),
                                   [&voice](const QString &name) { return voice.name.contains(name); });
            }))
            return named;
        if (auto listed = first([country](const OfferedVoice &voice) { return voice.locale.territory() == country; }))
            return listed;
    }
    return ofLanguage.first();
}

}  // namespace zorbatel
