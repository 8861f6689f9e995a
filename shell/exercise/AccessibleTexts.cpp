/*
 * Gives the exercise windows their assistive texts. A key is first looked up among the window's
 * own texts as "Accessible." followed by the key, and is otherwise found in the Italian table. An
 * item's text is the same lookup under "Item." followed by the picture name.
 */
#include "AccessibleTexts.h"

#include "shell/forms/Form.h"

#include <algorithm>

namespace zorbatel {

namespace AccessibleTexts {

const std::vector<DesignedText> &designed()
{
    // Built once, on the first call, and kept for the rest of the run. text() and item() search
    // these keys, and the callers fill %1 and %2 with arg().
    static const std::vector<DesignedText> texts{
        {"RightCount", "risposte esatte: %1"},
        {"WrongCount", "risposte errate: %1"},
        {"FaceRight", "giusto!"},
        {"FaceWrong", "riprova"},
        {"FaceNoAnswer", "ancora nessuna risposta"},
        {"RowOpen", "riga %1: %2, da completare"},
        {"RowDone", "riga %1: %2, fatta"},
        {"Said.Right", "giusto! Risposte esatte: %1."},
        {"Said.Wrong", "riprova. Risposte errate: %1."},
        {"Said.Question", "Dov'è %1?"},
        {"Said.Table", "Nuova tabella: %1."},
        {"Said.TableDone", "Tabella finita: avanti!"},
        {"Said.Held", "Preso: %1."},
        {"Said.PutBack", "Rimesso a posto."},
        {"Item.bluebird", "un uccellino"},
        {"Item.butterfly", "una farfalla blu"},
        {"Item.camel", "un cammello"},
        {"Item.cat_face", "un gattino"},
        {"Item.caterpillar", "un bruco"},
        {"Item.clownfish", "tre pesci pagliaccio"},
        {"Item.crab", "un granchio"},
        {"Item.dinosaur", "un dinosauro"},
        {"Item.duck_face", "un pulcino"},
        {"Item.fawn", "un cerbiatto"},
        {"Item.green_butterfly", "una farfalla verde"},
        {"Item.grey_cat", "un gatto grigio"},
        {"Item.insect", "un grillo"},
        {"Item.jay", "una ghiandaia"},
        {"Item.mouse_face", "un topolino"},
        {"Item.panda", "un panda"},
        {"Item.red_horse", "un cavallo rosso"},
        {"Item.teddy_bear", "un orsacchiotto"},
        {"Item.terrier", "un cane"},
        {"Item.tropical_fish", "un pesce tropicale"},
        {"Item.turquoise_dinosaur", "un dinosauro turchese"},
        {"Item.turtle", "una tartaruga"},
        {"Item.yellow_fish", "un pesce giallo"},
    };
    return texts;
}

QString fileKey(std::string_view key)
{
    // For example, "RightCount" becomes "Accessible.RightCount". The key is read as UTF-8 with its
    // length, so it need not end in a null.
    return QStringLiteral("Accessible.") + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString text(const Form &window, std::string_view key)
{
    // A non-empty text from the window wins. An empty one counts as missing and falls through to
    // the Italian.
    if (QString translated = window.accessibleText(fileKey(key)); !translated.isEmpty())
        return translated;
    const auto &table = designed();
    // A linear search over the table; the first entry with an equal key is used.
    const auto entry = std::find_if(table.begin(), table.end(), [key](const DesignedText &t) { return t.key == key; });
    // A key found in neither place gives an empty string.
    return entry == table.end()
        ? QString()
        : QString::fromUtf8(entry->italian.data(), static_cast<qsizetype>(entry->italian.size()));
}

QString item(const Form &window, const QString &picture)
{
    // The picture "panda" gives the key "Item.panda", whose Italian text is "un panda".
    const QByteArray key = QByteArrayLiteral("Item.") + picture.toUtf8();
    // The view points into key, which lives until text() returns.
    return text(window, std::string_view(key.constData(), static_cast<size_t>(key.size())));
}

}  // namespace AccessibleTexts

}  // namespace zorbatel
