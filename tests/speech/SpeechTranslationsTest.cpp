/*
 * Checks the speech texts of every shipped translation file against the pictures of both editions'
 * exercises and against the designed Italian speech. The picture names come from the slot tables
 * and row items of every exercise. speechTextsOf reads the raw Speech. entries of a file's
 * [Strings] section, while other tests go through readProfile and Sentences to see the sentences
 * as they are built. Data-driven tests take one row per .lng file, so each check runs for every
 * language; itemTemplates and placeholder define which keys are templates and what a whole
 * placeholder is.
 */
#include "core/ExerciseCatalogue.h"
#include "edition1/exercises/Catalogue1.h"
#include "edition2/exercises/Catalogue2.h"
#include "shell/files/ProfileFile.h"
#include "shell/files/ProfileLine.h"
#include "shell/files/ProfileText.h"
#include "shell/speech/DesignedSpeech.h"
#include "shell/windows/WindowNames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>

using namespace zorbatel;
using namespace zorbatel::speech;

namespace {

// Set by a build-time definition.
const QString TranslationsDir = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);

// Passes the size, since a string_view need not end in a NUL.
QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Every picture an edition's exercise windows show.
QStringList picturesOf(const ExerciseRules &(*exercise)(int number))
{
    // A set, so a picture shown in many exercises counts once; it is sorted at the end to give a
    // fixed order.
    QSet<QString> pictures;
    // Exercise numbers run from 1 to Count, both included.
    for (int number = 1; number <= ExerciseCatalogue::Count; ++number) {
        const ExerciseRules &rules = exercise(number);
        for (const SlotPlace &slot : rules.slotTable)
            pictures.insert(qstring(slot.item));
        // Empty row items name no picture and are skipped.
        for (const std::string_view item : rules.rowItems)
            if (!item.empty())
                pictures.insert(qstring(item));
    }
    QStringList sorted(pictures.begin(), pictures.end());
    sorted.sort();
    return sorted;
}

// Strips one pair of surrounding double quotes, so "\"Bravo!\"" gives Bravo!; a lone quote is
// kept, since at least two characters are needed.
QStringView unquoted(QStringView value)
{
    return value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"') ? value.sliced(1).chopped(1) : value;
}

// Every picture of either edition: the translation files name them all, as
// the designed Italian does.
QStringList everyPicture()
{
    // Both editions show some of the same pictures; removeDuplicates keeps edition 1's sorted
    // list, then the pictures only edition 2 adds.
    QStringList pictures = picturesOf(&edition1::exercise) + picturesOf(&edition2::exercise);
    pictures.removeDuplicates();
    return pictures;
}

// The speech keys of a file's [Strings] and their texts, in the file's order.
std::map<QString, QString> speechTextsOf(const QString &language)
{
    // Walks the lines itself to collect every Speech. entry of [Strings] as written, which
    // everySpeechKeyIsKnown needs. std::map::emplace does not overwrite, so a repeated key keeps
    // its first text.
    QFile file(TranslationsDir + u'/' + language + QStringLiteral(".lng"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    std::map<QString, QString> texts;
    bool inStrings = false;
    for (const QString &line : files::decodeProfileText(file.readAll()).text.split(u'\n')) {
        const files::ProfileLine parsed = files::parseProfileLine(line);
        // Each section line decides whether the entries after it are in [Strings]; the Speech.
        // prefix matches in any case.
        if (parsed.kind == files::ProfileLine::Kind::Section)
            inStrings = files::sameProfileName(parsed.name, u"Strings");
        else if (parsed.kind == files::ProfileLine::Kind::Entry && inStrings
                 && parsed.name.startsWith(u"Speech.", Qt::CaseInsensitive))
            texts.emplace(parsed.name.toString(), unquoted(parsed.value).toString());
    }
    return texts;
}

const QRegularExpression &placeholder()
{
    // Matches {item} or {item.x}; group 1 captures x, and stays empty for plain {item}. Matching
    // is case-sensitive, so {Item} is not a placeholder.
    static const QRegularExpression pattern(QStringLiteral(R"(\{item(?:\.([A-Za-z0-9_]+))?\})"));
    return pattern;
}

// The templates that name a picture, without their variants.
QStringList itemTemplates(const std::vector<std::string_view> &regions)
{
    // Speech.Question plus one Speech.Answer.<region> per region: two regions give three keys.
    QStringList keys{QStringLiteral("Speech.Question")};
    for (const std::string_view region : regions)
        keys << QStringLiteral("Speech.Answer.") + qstring(region);
    return keys;
}

}  // namespace

class SpeechTranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every file shipped, so that a language added later is checked too.
    void everySpeechKeyIsThere_data()
    {
        QTest::addColumn<QString>("language");
        // A QVERIFY here fails the test when the folder holds no .lng file at all.
        const QStringList files = QDir(TranslationsDir).entryList({QStringLiteral("*.lng")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file.chopped(4);
    }
    void everySpeechKeyIsThere()
    {
        QFETCH(QString, language);
        const auto texts = speechTextsOf(language);
        // The keys every language needs: the templates, the two event texts, and the item key of
        // every picture of either edition.
        QStringList keys = itemTemplates(edition2Speech().regions);
        keys << QStringLiteral("Speech.TryAgain") << QStringLiteral("Speech.TableDone");
        for (const QString &picture : everyPicture())
            keys << itemKey(picture);
        for (const QString &key : keys)
            QVERIFY2(texts.contains(key) && !texts.at(key).trimmed().isEmpty(), qPrintable(key));
    }

    // What a translator may write: the templates, their variants, the
    // pictures with their forms and variant; nothing misspelt.
    void everySpeechKeyIsKnown_data() { everySpeechKeyIsThere_data(); }
    void everySpeechKeyIsKnown()
    {
        QFETCH(QString, language);
        // Joined into alternatives, with the dots escaped so that they match only a dot inside the
        // regular expression.
        const QString templates =
            itemTemplates(edition2Speech().regions).join(u'|').replace(u'.', QStringLiteral("\\."));
        const QString pictures = everyPicture().join(u'|');
        // The whole key must be a template with an optional one-part suffix, TryAgain, TableDone,
        // or Speech.Item.<picture> with an optional one-part suffix; anything else fails,
        // including a misspelt picture.
        const QRegularExpression known(QStringLiteral(R"(^(?:(?:%1)(?:\.\w+)?|Speech\.TryAgain|Speech\.TableDone|)"
                                                      R"(Speech\.Item\.(?:%2)(?:\.\w+)?)$)")
                                           .arg(templates, pictures));
        for (const auto &[key, text] : speechTextsOf(language))
            QVERIFY2(known.match(key).hasMatch(), qPrintable(key));
    }

    // A template names its picture; only the templates hold placeholders,
    // each one whole.
    void placeholdersAreWhole_data() { everySpeechKeyIsThere_data(); }
    void placeholdersAreWhole()
    {
        QFETCH(QString, language);
        const QStringList templates = itemTemplates(edition2Speech().regions);
        for (const auto &[key, text] : speechTextsOf(language)) {
            // A key names an item when it is a template or a template with a suffix.
            const bool namesItem = std::any_of(templates.begin(), templates.end(), [&key](const QString &base) {
                return key == base || key.startsWith(base + u'.');
            });
            // Requires a placeholder exactly when the key names an item: a template without one
            // fails, and so does any other text that holds one.
            QVERIFY2(placeholder().match(text).hasMatch() == namesItem, qPrintable(key + u' ' + text));
            QString rest = text;
            // With every whole placeholder removed, any brace left over marks a broken one, such
            // as "{item" or "{Item}".
            rest.remove(placeholder());
            QVERIFY2(!rest.contains(u'{') && !rest.contains(u'}'), qPrintable(key + u' ' + text));
        }
    }

    // Every form a template uses is given by every picture, and every
    // variant a picture names is there for every template.
    void everyPictureHasItsFormsAndVariants_data() { everySpeechKeyIsThere_data(); }
    void everyPictureHasItsFormsAndVariants()
    {
        QFETCH(QString, language);
        const auto texts = speechTextsOf(language);
        // Present and not empty; unlike everySpeechKeyIsThere, a text of blanks passes here.
        const auto has = [&texts](const QString &key) { return texts.contains(key) && !texts.at(key).isEmpty(); };
        // The forms are gathered from all the texts of the file, so a form that any template uses
        // must be given by every picture.
        QSet<QString> forms;
        for (const auto &[key, text] : texts)
            for (const QRegularExpressionMatch &found : placeholder().globalMatch(text))
                if (!found.captured(1).isEmpty())
                    forms.insert(found.captured(1));
        for (const QString &picture : everyPicture()) {
            for (const QString &form : forms)
                QVERIFY2(has(itemKey(picture) + u'.' + form), qPrintable(picture + u' ' + form));
            // A picture with a .Variant entry requires that each template have a text under that
            // variant's name as its suffix.
            const auto variant = texts.find(itemKey(picture) + QStringLiteral(".Variant"));
            if (variant == texts.end())
                continue;
            for (const QString &base : itemTemplates(edition2Speech().regions))
                QVERIFY2(has(base + u'.' + variant->second), qPrintable(picture + u' ' + base));
        }
    }

    // What the child hears: a whole sentence for every picture and event.
    void everySentenceIsWhole_data() { everySpeechKeyIsThere_data(); }
    void everySentenceIsWhole()
    {
        QFETCH(QString, language);
        const auto file = files::readProfile(TranslationsDir + u'/' + language + QStringLiteral(".lng"));
        QVERIFY(file);
        // The sentences as Sentences builds them from the file's [Strings] values, for the regions
        // of edition 2.
        const Sentences sentences([&file](const QString &key) { return file->value(QStringLiteral("Strings"), key); },
                                  edition2Speech().regions);
        std::vector<std::pair<QString, QString>> said{{QStringLiteral("try again"), sentences.tryAgain()},
                                                      {QStringLiteral("table done"), sentences.tableDone()}};
        for (const QString &picture : everyPicture()) {
            said.emplace_back(picture + QStringLiteral(" question"), sentences.question(picture));
            // Asks for an answer for each of edition2::RegionCount regions.
            for (RegionCode region = 0; region < edition2::RegionCount; ++region)
                said.emplace_back(picture + QStringLiteral(" answer %1").arg(region),
                                  sentences.answer(picture, region));
        }
        for (const auto &[event, sentence] : said) {
            QVERIFY2(!sentence.isEmpty(), qPrintable(event));
            // The first character must be a capital or no letter at all, so a sentence opening
            // with "¿" or a digit passes.
            QVERIFY2(sentence.at(0).isUpper() || !sentence.at(0).isLetter(), qPrintable(sentence));
        }
    }

    // The praise of a full table names the button as the window shows it.
    void tableDoneNamesTheButton_data() { everySpeechKeyIsThere_data(); }
    void tableDoneNamesTheButton()
    {
        QFETCH(QString, language);
        const auto file = files::readProfile(TranslationsDir + u'/' + language + QStringLiteral(".lng"));
        QVERIFY(file);
        // The caption of Command2 on FormZorbatel6; the praise must contain it, in any case.
        const QString button = file->value(QStringLiteral("FormZorbatel6"), QStringLiteral("Command2.Caption"));
        QVERIFY(!button.isEmpty());
        const QString praise = file->value(QStringLiteral("Strings"), QStringLiteral("Speech.TableDone"));
        QVERIFY2(praise.contains(button, Qt::CaseInsensitive), qPrintable(praise));
    }

    // The switch beside "Suoni attivati" on the menu window.
    void voiceCheckBoxHasItsCaption_data() { everySpeechKeyIsThere_data(); }
    void voiceCheckBoxHasItsCaption()
    {
        QFETCH(QString, language);
        const auto file = files::readProfile(TranslationsDir + u'/' + language + QStringLiteral(".lng"));
        QVERIFY(file);
        // The voice switch's caption must not be blank in any language.
        QVERIFY(!file->value(names::MenuWindow, names::menu::Voice + QStringLiteral(".Caption")).trimmed().isEmpty());
    }

    void italianIsTheDesignedText()
    {
        std::map<QString, QString> designed;
        // Comparing whole maps means Italiano.lng must hold exactly the designed Speech. keys,
        // none missing and none extra, with the same unquoted texts.
        for (const SpokenText &text : edition2Speech().texts)
            designed.emplace(qstring(text.key), qstring(text.italian));
        QCOMPARE(speechTextsOf(QStringLiteral("Italiano")), designed);
        const auto file = files::readProfile(TranslationsDir + QStringLiteral("/Italiano.lng"));
        QVERIFY(file);
        QCOMPARE(file->value(names::MenuWindow, names::menu::Voice + QStringLiteral(".Caption")),
                 QStringLiteral("Voce attivata"));
    }

    // The designed Italian of each edition speaks of every picture it shows.
    void designedSpeechCoversEveryPicture_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("edition 1") << 1;
        QTest::newRow("edition 2") << 2;
    }
    void designedSpeechCoversEveryPicture()
    {
        QFETCH(int, edition);
        // Each edition is checked against its own designed texts and its own number of regions.
        const DesignedSpeech &speech = edition == 1 ? edition1Speech() : edition2Speech();
        const Sentences sentences(lookupIn(speech.texts), speech.regions);
        for (const QString &picture : picturesOf(edition == 1 ? &edition1::exercise : &edition2::exercise)) {
            QVERIFY2(!sentences.question(picture).isEmpty(), qPrintable(picture));
            for (RegionCode region = 0; region < RegionCode(speech.regions.size()); ++region)
                QVERIFY2(!sentences.answer(picture, region).isEmpty(), qPrintable(picture));
        }
    }
};

// A test main with no GUI application, running this one test object.
QTEST_GUILESS_MAIN(SpeechTranslationsTest)
#include "SpeechTranslationsTest.moc"
