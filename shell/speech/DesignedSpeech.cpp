/*
 * Holds each edition's designed Italian as a static table of key and text pairs, and turns a table
 * into a SpokenLanguage. withCommon puts the shared texts first, before an edition's own answer
 * texts. An edition's region list gives the name that completes Speech.Answer.<region> for each
 * region code: in edition 2, code 2 names "InsideBlue" and so Speech.Answer.InsideBlue. lookupIn
 * turns a table into a Lookup that searches it ignoring letter case, and designedLanguage pairs
 * that lookup with the regions and the locale "it".
 */
#include "DesignedSpeech.h"

#include <algorithm>

namespace zorbatel::speech {

namespace {

// What both editions say alike: the question, the kind word after a wrong
// answer, the praise of a full table, and every picture.
const std::vector<SpokenText> &common()
{
    // A function-local static is built once on first use and lives until the program ends, so the
    // string views in it and the references handed out stay valid. The clownfish's Variant entry
    // makes its sentences use the .plural templates.
    static const std::vector<SpokenText> texts{
        {"Speech.Question", "Dov'è {item}?"},
        {"Speech.Question.plural", "Dove sono {item}?"},
        {"Speech.TryAgain", "Quasi! Guarda bene e prova ancora."},
        {"Speech.TableDone", "Ottimo! La tabella è completa. Premi avanti!"},
        {"Speech.Item.bluebird", "l'uccellino"},
        {"Speech.Item.butterfly", "la farfalla blu"},
        {"Speech.Item.camel", "il cammello"},
        {"Speech.Item.cat_face", "il gattino"},
        {"Speech.Item.caterpillar", "il bruco"},
        {"Speech.Item.clownfish", "i tre pesci pagliaccio"},
        {"Speech.Item.clownfish.Variant", "plural"},
        {"Speech.Item.crab", "il granchio"},
        {"Speech.Item.dinosaur", "il dinosauro"},
        {"Speech.Item.duck_face", "il pulcino"},
        {"Speech.Item.fawn", "il cerbiatto"},
        {"Speech.Item.green_butterfly", "la farfalla verde"},
        {"Speech.Item.grey_cat", "il gatto grigio"},
        {"Speech.Item.insect", "il grillo"},
        {"Speech.Item.jay", "la ghiandaia"},
        {"Speech.Item.mouse_face", "il topolino"},
        {"Speech.Item.panda", "il panda"},
        {"Speech.Item.red_horse", "il cavallo rosso"},
        {"Speech.Item.teddy_bear", "l'orsacchiotto"},
        {"Speech.Item.terrier", "il cane"},
        {"Speech.Item.tropical_fish", "il pesce tropicale"},
        {"Speech.Item.turquoise_dinosaur", "il dinosauro turchese"},
        {"Speech.Item.turtle", "la tartaruga"},
        {"Speech.Item.yellow_fish", "il pesce giallo"},
    };
    return texts;
}

std::vector<SpokenText> withCommon(std::vector<SpokenText> answers)
{
    // The common texts come before the edition's, and the lookup returns the first match, so for
    // any key in both tables the common text wins.
    answers.insert(answers.begin(), common().begin(), common().end());
    return answers;
}

}  // namespace

const DesignedSpeech &edition1Speech()
{
    // Region code 0 is "Inside" and code 1 is "Outside"; each name needs an answer key above, and
    // its .plural form for the clownfish.
    static const DesignedSpeech speech{withCommon({
                                           {"Speech.Answer.Inside", "{item} è dentro la linea nera!"},
                                           {"Speech.Answer.Inside.plural", "{item} sono dentro la linea nera!"},
                                           {"Speech.Answer.Outside", "{item} è fuori dalla linea nera!"},
                                           {"Speech.Answer.Outside.plural", "{item} sono fuori dalla linea nera!"},
                                       }),
                                       {"Inside", "Outside"}};
    return speech;
}

const DesignedSpeech &edition2Speech()
{
    // Region codes run 0 Outside, 1 InsideRed, 2 InsideBlue, 3 InsideBoth, matching the answer
    // keys above.
    static const DesignedSpeech speech{withCommon({
                                           {"Speech.Answer.Outside", "{item} è fuori da entrambe le linee!"},
                                           {"Speech.Answer.Outside.plural", "{item} sono fuori da entrambe le linee!"},
                                           {"Speech.Answer.InsideRed", "{item} è dentro la linea rossa!"},
                                           {"Speech.Answer.InsideRed.plural", "{item} sono dentro la linea rossa!"},
                                           {"Speech.Answer.InsideBlue", "{item} è dentro la linea blu!"},
                                           {"Speech.Answer.InsideBlue.plural", "{item} sono dentro la linea blu!"},
                                           {"Speech.Answer.InsideBoth", "{item} è dentro entrambe le linee!"},
                                           {"Speech.Answer.InsideBoth.plural", "{item} sono dentro entrambe le linee!"},
                                       }),
                                       {"Outside", "InsideRed", "InsideBlue", "InsideBoth"}};
    return speech;
}

// The closure keeps a reference to `texts`, so the table must outlive every copy of it; the
// edition tables are statics.
Lookup lookupIn(const std::vector<SpokenText> &texts)
{
    return [&texts](const QString &key) {
        const auto found = std::find_if(texts.begin(), texts.end(), [&key](const SpokenText &text) {
            // Keys are compared as Latin-1, which is enough for the ASCII keys here. The Italian
            // text is decoded from UTF-8, and an unknown key gives a null QString, which Sentences
            // treats as missing.
            return key.compare(QLatin1String(text.key.data(), qsizetype(text.key.size())), Qt::CaseInsensitive) == 0;
        });
        return found == texts.end() ? QString()
                                    : QString::fromUtf8(found->italian.data(), qsizetype(found->italian.size()));
    };
}

SpokenLanguage designedLanguage(const DesignedSpeech &speech)
{
    // The lookup refers to speech.texts, so `speech` must be one of the static editions or live as
    // long as the language does.
    return {lookupIn(speech.texts), speech.regions, QLatin1String(designedLocale)};
}

}  // namespace zorbatel::speech
