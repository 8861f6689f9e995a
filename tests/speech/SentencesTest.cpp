/*
 * Checks the sentences that speech builds from keyed texts. A Lookup maps a key such as
 * Speech.Question or Speech.Item.panda to a text, and a Sentences object pairs it with an
 * edition's list of region names to give a question, an answer for a region, a try-again or a
 * table-done line. Lookups come from shipped .lng files read with files::readProfile, from edition
 * 1's designed texts, or from small in-memory tables. sentence() turns an Event into the matching
 * call so that one data-driven test covers all four kinds. Other rows expect an empty string
 * wherever a needed text is missing, and test startingWithCapital on its own.
 */
#include "shell/files/ProfileFile.h"
#include "shell/speech/DesignedSpeech.h"

#include <QHash>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::speech;

namespace {

// Which of the four Sentences methods a row exercises; see sentence().
enum class Event { Question, Answer, TryAgain, TableDone };

// The [Strings] of a shipped translation file, as the language module looks
// them up.
Lookup shippedFile(const QString &language)
{
    const auto file =
        files::readProfile(QStringLiteral(ZORBATEL_TRANSLATIONS_DIR "/") + language + QStringLiteral(".lng"));
    // A translation file that cannot be read stops the whole run at once rather than producing
    // rows that fail one by one.
    if (!file)
        qFatal("no translation file %s", qPrintable(language));
    // The lambda captures a copy of the read values, so the Lookup stays usable after the optional
    // goes out of scope.
    return [file = *file](const QString &key) { return file.value(QStringLiteral("Strings"), key); };
}

Lookup table(QHash<QString, QString> texts)
{
    // QHash::value gives an empty QString for an absent key, so any key left out of the table
    // reads as a missing text.
    return [texts = std::move(texts)](const QString &key) { return texts.value(key); };
}

// A language whose items change their ending with their case and whose
// sentences agree with an item's gender: a question in two cases, an answer
// with a feminine variant.
Lookup caseAndGender()
{
    // The keys show the scheme: a template with {item} and {item.acc} placeholders, a .f variant
    // of each template, an item with an .acc form, and a Variant key that sends panda to the
    // feminine templates. cat_face has no Variant, so it takes the base ones.
    return table({
        {"Speech.Question", "где {item}? найди {item.acc}!"},
        {"Speech.Question.f", "где {item}? найди {item.acc}!"},
        {"Speech.Answer.InsideRed", "{item} спрятался внутри красной линии!"},
        {"Speech.Answer.InsideRed.f", "{item} спряталась внутри красной линии!"},
        {"Speech.Item.panda", "панда"},
        {"Speech.Item.panda.acc", "панду"},
        {"Speech.Item.panda.Variant", "f"},
        {"Speech.Item.cat_face", "котёнок"},
        {"Speech.Item.cat_face.acc", "котёнка"},
    });
}

// Returns the sentence for one event; region matters only for answers, and try-again and
// table-done ignore the picture.
QString sentence(const Sentences &sentences, Event event, const QString &picture, RegionCode region)
{
    switch (event) {
    case Event::Question:
        return sentences.question(picture);
    case Event::Answer:
        return sentences.answer(picture, region);
    case Event::TryAgain:
        return sentences.tryAgain();
    case Event::TableDone:
        return sentences.tableDone();
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

// Builds a Sentences with edition 2's region names, the ones the silence rows use.
Sentences editionTwo(Lookup lookup) { return Sentences(std::move(lookup), edition2Speech().regions); }

}  // namespace

// Lets these types be QTest data columns.
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(zorbatel::speech::Lookup)
Q_DECLARE_METATYPE(std::vector<std::string_view>)

class SentencesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sentences_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<std::vector<std::string_view>>("regions");
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("expected");
        // Edition 2's regions, indexed as the rows expect: 0 outside both lines, 1 red, 2 blue, 3
        // both.
        const auto two = edition2Speech().regions;
        // Adds one row and decodes the picture and expected text as UTF-8, so the non-ASCII
        // sentences compare correctly.
        const auto row = [&](const char *name, const Lookup &lookup, Event event, const char *picture, int region,
                             const char *expected, const std::vector<std::string_view> &regions) {
            QTest::newRow(name) << lookup << regions << event << QString::fromUtf8(picture) << region
                                << QString::fromUtf8(expected);
        };
        const Lookup italian = shippedFile(QStringLiteral("Italiano"));
        // Edition 1 is checked against its designed texts, with its own region list where 0 is
        // inside the black line and 1 outside it.
        const Lookup designed1 = lookupIn(edition1Speech().texts);
        const auto one = edition1Speech().regions;
        row("it question", italian, Event::Question, "panda", 0, "Dov'è il panda?", two);
        row("it question, plural", italian, Event::Question, "clownfish", 0, "Dove sono i tre pesci pagliaccio?", two);
        row("it question, elided article", italian, Event::Question, "bluebird", 0, "Dov'è l'uccellino?", two);
        row("it answer red", italian, Event::Answer, "panda", 1, "Il panda è dentro la linea rossa!", two);
        row("it answer both, plural", italian, Event::Answer, "clownfish", 3,
            "I tre pesci pagliaccio sono dentro entrambe le linee!", two);
        row("it answer outside, elided article", italian, Event::Answer, "teddy_bear", 0,
            "L'orsacchiotto è fuori da entrambe le linee!", two);
        row("it try again", italian, Event::TryAgain, "panda", 0, "Quasi! Guarda bene e prova ancora.", two);
        row("it table done", italian, Event::TableDone, "", 0, "Ottimo! La tabella è completa. Premi avanti!", two);
        row("edition 1 inside", designed1, Event::Answer, "grey_cat", 0, "Il gatto grigio è dentro la linea nera!",
            one);
        row("edition 1 outside, plural", designed1, Event::Answer, "clownfish", 1,
            "I tre pesci pagliaccio sono fuori dalla linea nera!", one);
        row("edition 1 question", designed1, Event::Question, "mouse_face", 0, "Dov'è il topolino?", one);
        const Lookup english = shippedFile(QStringLiteral("English"));
        row("en question", english, Event::Question, "panda", 0, "Where is the panda?", two);
        row("en question, plural", english, Event::Question, "clownfish", 0, "Where are the three clownfish?", two);
        row("en answer blue", english, Event::Answer, "turtle", 2, "The turtle is inside the blue line!", two);
        const Lookup german = shippedFile(QStringLiteral("Deutsch"));
        row("de question", german, Event::Question, "caterpillar", 0, "Wo ist die Raupe?", two);
        row("de answer both, plural", german, Event::Answer, "clownfish", 3,
            "Die drei Clownfische sind innerhalb beider Linien!", two);
        const Lookup spanish = shippedFile(QStringLiteral("Español"));
        row("es answer, capital after the opening mark", spanish, Event::Answer, "bluebird", 1,
            "¡El pajarito está dentro de la línea roja!", two);
        row("es question, plural", spanish, Event::Question, "clownfish", 0, "¿Dónde están los tres peces payaso?",
            two);
        const Lookup polish = shippedFile(QStringLiteral("Polski"));
        row("pl answer, no article", polish, Event::Answer, "panda", 1, "Panda jest wewnątrz czerwonej linii!", two);
        row("pl question, plural", polish, Event::Question, "clownfish", 0, "Gdzie są trzy błazenki?", two);
        row("el answer, Greek capital", shippedFile(QStringLiteral("Ελληνικά")), Event::Answer, "butterfly", 1,
            "Η μπλε πεταλούδα είναι μέσα στην κόκκινη γραμμή!", two);
        row("hu question, singular after a numeral", shippedFile(QStringLiteral("Magyar")), Event::Question,
            "clownfish", 0, "Hol van a három bohóchal?", two);
        row("tr question, capital with a diaeresis", shippedFile(QStringLiteral("Türkçe")), Event::Question,
            "clownfish", 0, "Üç palyaço balığı nerede?", two);
        const Lookup agreeing = caseAndGender();
        // Only the first letter of the sentence is raised, so the second clause after the question
        // mark stays lower case.
        row("two cases, masculine", agreeing, Event::Question, "cat_face", 0, "Где котёнок? найди котёнка!", two);
        row("two cases, feminine", agreeing, Event::Question, "panda", 0, "Где панда? найди панду!", two);
        row("gender agreement, masculine", agreeing, Event::Answer, "cat_face", 1,
            "Котёнок спрятался внутри красной линии!", two);
        row("gender agreement, feminine", agreeing, Event::Answer, "panda", 1, "Панда спряталась внутри красной линии!",
            two);
    }
    void sentences()
    {
        QFETCH(Lookup, lookup);
        QFETCH(std::vector<std::string_view>, regions);
        QFETCH(Event, event);
        QFETCH(QString, picture);
        QFETCH(int, region);
        QFETCH(QString, expected);
        // The int column becomes a RegionCode only here, so rows can also hold out-of-range values
        // such as -1 and 4.
        QCOMPARE(sentence(Sentences(lookup, regions), event, picture, RegionCode(region)), expected);
    }

    // A file from before speech, or one that lacks what a sentence needs,
    // gives silence: never the designed Italian, never a half sentence.
    void silenceWhereATextIsMissing_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("region");
        // Hides every Speech. key of the English file while keeping its other texts.
        const Lookup older = [english = shippedFile(QStringLiteral("English"))](const QString &key) {
            return key.startsWith(QStringLiteral("Speech.")) ? QString() : english(key);
        };
        QTest::newRow("no speech keys: question") << older << Event::Question << "panda" << 0;
        QTest::newRow("no speech keys: answer") << older << Event::Answer << "panda" << 1;
        QTest::newRow("no speech keys: try again") << older << Event::TryAgain << "panda" << 0;
        QTest::newRow("no speech keys: table done") << older << Event::TableDone << "panda" << 0;
        const Lookup english = shippedFile(QStringLiteral("English"));
        QTest::newRow("a picture the file does not name") << english << Event::Question << "unicorn" << 0;
        // The rows use edition 2 regions 0 to 3, so 4 is one past the last.
        QTest::newRow("no such region") << english << Event::Answer << "panda" << 4;
        QTest::newRow("a negative region") << english << Event::Answer << "panda" << -1;
        // Removes only the plural question template, which clownfish needs; the singular template
        // must not stand in for it.
        const Lookup noPluralTemplate = [english](const QString &key) {
            return key == QStringLiteral("Speech.Question.plural") ? QString() : english(key);
        };
        QTest::newRow("a variant without its template") << noPluralTemplate << Event::Question << "clownfish" << 0;
        // The template asks for {item.acc} but panda has no accusative form, so the whole sentence
        // is dropped.
        QTest::newRow("an item without a form the template uses")
            << table({{"Speech.Question", "{item}: {item.acc}"}, {"Speech.Item.panda", "panda"}}) << Event::Question
            << "panda" << 0;
    }
    void silenceWhereATextIsMissing()
    {
        QFETCH(Lookup, lookup);
        QFETCH(Event, event);
        QFETCH(QString, picture);
        QFETCH(int, region);
        QCOMPARE(sentence(editionTwo(lookup), event, picture, RegionCode(region)), QString());
    }

    void capitalLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("article") << "il panda è qui"
                                 << "Il panda è qui";
        QTest::newRow("already a capital") << "Wo ist der Panda?"
                                           << "Wo ist der Panda?";
        // Opening punctuation is skipped to reach the first letter.
        QTest::newRow("after opening marks") << "¡«el pajarito»!"
                                             << "¡«El pajarito»!";
        QTest::newRow("Greek keeps its accent") << "ένα πουλάκι"
                                                << "Ένα πουλάκι";
        QTest::newRow("Cyrillic") << "котёнок"
                                  << "Котёнок";
        // U+10428 and U+10400 each take two UTF-16 units, so the case change must work on the
        // whole code point.
        QTest::newRow("a letter outside the basic plane")
            << QString::fromUcs4(U"\U00010428 x") << QString::fromUcs4(U"\U00010400 x");
        // A digit first leaves the text unchanged even though a letter follows, while punctuation
        // first does not.
        QTest::newRow("a number first") << "3 pesci"
                                        << "3 pesci";
        QTest::newRow("no letter") << "?!"
                                   << "?!";
        QTest::newRow("empty") << ""
                               << "";
    }
    void capitalLetter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(startingWithCapital(text), expected);
    }
};

QTEST_GUILESS_MAIN(SentencesTest)
#include "SentencesTest.moc"
