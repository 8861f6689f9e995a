/*
 * Holds the table of Italian box texts and serves it under the "Box." prefix: fileKey turns a
 * table key into the key a translation file uses, and text hands the table, the prefix, the key
 * and the lookup to files::translatedText.
 */
#include "BoxTexts.h"

namespace zorbatel::BoxTexts {

namespace {
constexpr QStringView Prefix = u"Box.";
}  // namespace

const std::vector<DesignedText> &designed()
{
    // A function-local static: built once on the first call, then shared by every caller.
    static const std::vector<DesignedText> texts{
        {"About.Subtitle", "il gioco del dentro e del fuori"},
        {"About.Licence", "Software libero: GNU GPL versione 3 o successiva"},
        {"About.Guide", "Guida: %1"},
        {"About.GuideBesideSource", "Guida: README.md, accanto al codice del programma"},
        {"Language.NotSaved",
         "Non è stato possibile salvare la lingua scelta: resterà solo fino alla chiusura del programma."},
        {"Language.NotSavedOtherHome",
         "Il programma è stato avviato come amministratore nella cartella di un altro utente, dove non scrive "
         "nulla: la lingua scelta resterà solo fino alla chiusura del programma."},
    };
    return texts;
}

QString fileKey(std::string_view key) { return files::textKey(Prefix, key); }

QString text(const files::TextLookup &lookup, std::string_view key)
{
    return files::translatedText(designed(), Prefix, key, lookup);
}

}  // namespace zorbatel::BoxTexts
