#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace zorbatel {

// A voice the speech service offers: the locale it is listed under, and its
// name ("English (Great Britain)"). Listed under a locale, a voice may speak
// another country's way: espeak-ng's Caribbean English is listed as en_US,
// its Portuguese of Portugal as pt_BR.
struct OfferedVoice {
    QLocale locale;
    QString name;
};

// Which of the `offered` voices speaks `wanted` (a translation file's Locale,
// "en" or "pt_PT"): first one of the country `wanted` names, then one of the
// desktop's country where the desktop speaks that language, then one of the
// language's home country; a voice whose name names the country before one
// only listed under it; else any of that language. None without one.
std::optional<OfferedVoice> voiceForLanguage(const QString &wanted, const QLocale &desktop,
                                             const QList<OfferedVoice> &offered);

}  // namespace zorbatel
