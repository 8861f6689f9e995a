/*
 * Checks every shipped .lng file against the edition 2 window designs and designed texts. Each
 * file must hold every translatable caption and listed string, with no key its section does not
 * expect. Its captions must fit their controls at design size, it must name a real locale, and its
 * letters must be drawn by the package fonts. Each `_data` slot reuses
 * `everyCaptionAndStringIsThere_data`, so every check runs once per file found in the translations
 * folder. The anonymous-namespace helpers build the window list, the `Name(index).Caption` keys
 * and the pixel room of a control, and the tests share them.
 */
#include "edition2/ShellDesigns2.h"
#include "edition2/exercises/Catalogue2.h"
#include "edition2/exercises/WindowDesigns2.h"
#include "shell/AuthorCredit.h"
#include "shell/BoxTexts.h"
#include "shell/exercise/AccessibleTexts.h"
#include "shell/files/ProfileFile.h"
#include "shell/files/ProfileLine.h"
#include "shell/files/ProfileText.h"
#include "shell/forms/DesignFont.h"
#include "shell/record/ReportTexts.h"
#include "shell/speech/DesignedSpeech.h"
#include "shell/windows/WindowNames.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QRawFont>
#include <QStyle>

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace zorbatel;
using namespace zorbatel::files;

namespace {

const QString TranslationsDir = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);
// Keys that every file's [Strings] section must fill in; they are also accepted keys there, and
// their texts are checked for drawable letters.
const QStringList StringIds = {"0001", "0002", "9996", "9998", "9999", "Yes", "No", "OK"};

std::vector<FormDesign> edition2Windows()
{
    // Start window, menu, then exercises 1 through `ExerciseCount` in order; every check walks
    // this same list.
    std::vector<FormDesign> windows{edition2::startWindowDesign(), edition2::menuWindowDesign()};
    for (int number = 1; number <= edition2::ExerciseCount; ++number)
        windows.push_back(edition2::exerciseWindowDesign(edition2::exercise(number)));
    return windows;
}

// Captions that a language replaces: not the counts, which the exercise writes
// itself, nor the language entries, which are language names.
bool isTranslatableCaption(const ControlDesign &control)
{
    // A caption made only of digits, such as "12", counts as a count and is skipped; an empty
    // caption is skipped too.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return !control.caption.isEmpty() && !digits.match(control.caption).hasMatch()
        && control.name != names::menu::LanguageEntries;
}

QString captionKey(const ControlDesign &control)
{
    // An array element gets its index in brackets: name "Label2" with index 0 gives
    // "Label2(0).Caption", and index -1 gives "Label2.Caption".
    const QString key =
        control.index >= 0 ? QStringLiteral("%1(%2)").arg(control.name).arg(control.index) : control.name;
    return key + QStringLiteral(".Caption");
}

qsizetype trailingBlanks(const QString &text)
{
    qsizetype count = 0;
    // Counts blanks from the end and stops at the start, so "ab  " gives 2 and "   " gives 3.
    while (count < text.size() && text[text.size() - 1 - count] == u' ')
        ++count;
    return count;
}

// The text fonts of the package's font dependencies (fonts-liberation2,
// fonts-comic-neue). A letter none of them has may show as an empty box on a
// classroom computer that has no other fonts.
const QStringList PackageFonts = {QStringLiteral("Liberation Sans"), QStringLiteral("Comic Neue")};

// The first letter of `text` that no package font among `families` draws;
// null when all are drawn.
char32_t undrawnLetter(const QString &text, const QStringList &families)
{
    // Only the families listed in `PackageFonts` are loaded. When `families` holds none of them,
    // no font draws anything and the first letter is returned; empty text returns 0.
    std::vector<QRawFont> fonts;
    for (const QString &family : families) {
        if (PackageFonts.contains(family))
            fonts.push_back(QRawFont::fromFont(QFont(family)));
    }
    // `toUcs4` yields whole code points, so a letter outside the Basic Multilingual Plane is
    // checked once rather than as two surrogate halves.
    for (const char32_t letter : text.toUcs4()) {
        if (std::none_of(fonts.begin(), fonts.end(),
                         [&](const QRawFont &font) { return font.supportsCharacter(letter); }))
            return letter;
    }
    return 0;
}

// "English" gives `TranslationsDir` + "/English.lng".
QString translationFile(const QString &language) { return TranslationsDir + u'/' + language + QStringLiteral(".lng"); }

// Room for a caption at design size (pixels), as its control draws it:
// buttons inside their bevel, on one line; check boxes beside their box;
// labels wrapped at blanks. Empty for controls without a designed font.
QSize captionRoom(const ControlDesign &control)
{
    // `place[2]` and `place[3]` are divided by 15 and rounded: 1215x495 gives 81x33 pixels.
    const QSize size(qRound(control.place[2] / 15.0), qRound(control.place[3] / 15.0));
    const QStyle *style = QApplication::style();
    switch (control.kind) {
    case ControlKind::Button:
        // 81x33 becomes 69x21. A button of 12 pixels or less in either direction yields an empty
        // size, and the fit test then skips it.
        return size - QSize(12, 12);
    case ControlKind::CheckBox:
        // The indicator width and label spacing come from the current style, so the room depends
        // on the style the test runs under.
        return size
            - QSize(style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                    0);
    case ControlKind::Label:
        return size;
    default:
        // An empty size makes `everyCaptionFitsItsControl` skip the control.
        return {};
    }
}

QSize captionSize(const ControlDesign &control, const QString &caption, int width)
{
    // Dereferences `control.font`, so callers must first check that the control has a designed
    // font.
    const QFontMetrics metrics(designFont(*control.font));
    if (control.kind != ControlKind::Label)
        return {metrics.horizontalAdvance(caption), metrics.height()};
    // Only labels wrap, at `width` pixels inside a rectangle 10000 high, so the height is not cut
    // off and can be compared with the room.
    return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, caption).size();
}

}  // namespace

class ShippedTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionAndStringIsThere_data();
    void everyCaptionAndStringIsThere();
    void everyKeyNamesACaptionOfItsWindow_data();
    void everyKeyNamesACaptionOfItsWindow();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void namesItsLocale_data();
    void namesItsLocale();
    void everyShownLetterHasAPackageFont_data();
    void everyShownLetterHasAPackageFont();
    void italianIsTheDesignedText();
    void settingNamesNoLanguage();
    void aboutBoxSpeaksOneLanguage_data();
    void aboutBoxSpeaksOneLanguage();
};

// Every file shipped, so that a language added later is checked as well.
void ShippedTranslationsTest::everyCaptionAndStringIsThere_data()
{
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(TranslationsDir).entryList({QStringLiteral("*.lng")}, QDir::Files);
    // Fewer than five .lng files fails the data function itself; the row name is the file name,
    // and `chopped(4)` drops ".lng", so "Deutsch.lng" gives "Deutsch".
    QVERIFY(files.size() >= 5);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file.chopped(4);
}

void ShippedTranslationsTest::everyCaptionAndStringIsThere()
{
    QFETCH(QString, language);
    // Empty when the file cannot be read, which fails the next check.
    const auto file = readProfile(translationFile(language));
    QVERIFY(file.has_value());
    for (const FormDesign &window : edition2Windows()) {
        for (const ControlDesign &control : window.controls) {
            if (!isTranslatableCaption(control))
                continue;
            const QString text = file->value(window.name, captionKey(control));
            // `trimmed` makes a caption of only blanks count as missing.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(window.name + u' ' + captionKey(control)));
            // Padded captions must keep the padding of the design: a design caption ending in 9
            // blanks needs a translation ending in exactly 9.
            QVERIFY2(trailingBlanks(text) == trailingBlanks(control.caption), qPrintable(text));
        }
    }
    for (const QString &id : StringIds)
        QVERIFY2(!file->value("Strings", id).isEmpty(), qPrintable(id));
    for (const DesignedText &text : BoxTexts::designed()) {
        const QString translated = file->value("Strings", BoxTexts::fileKey(text.key));
        QVERIFY2(!translated.trimmed().isEmpty(), qPrintable(BoxTexts::fileKey(text.key)));
        // Each translated box text must hold as many "%1" as its Italian design.
        QCOMPARE(translated.count(QStringLiteral("%1")),
                 QString::fromUtf8(text.italian.data(), qsizetype(text.italian.size())).count("%1"));
    }
}

void ShippedTranslationsTest::everyKeyNamesACaptionOfItsWindow_data() { everyCaptionAndStringIsThere_data(); }

void ShippedTranslationsTest::everyKeyNamesACaptionOfItsWindow()
{
    QFETCH(QString, language);
    // The keys each section may hold; a section not in this hash fails when its header is read.
    QHash<QString, QStringList> keysOfSection{{"Strings", StringIds}, {"Language", {"Locale"}}};
    for (const DesignedText &text : AccessibleTexts::designed())
        keysOfSection["Strings"] << AccessibleTexts::fileKey(text.key);
    for (const record::ReportText &text : record::ReportTexts::designed())
        keysOfSection["Strings"] << record::ReportTexts::fileKey(text.key);
    // What is read aloud: the keys of the designed Italian (speech_translations checks them whole).
    for (const speech::SpokenText &text : speech::edition2Speech().texts)
        keysOfSection["Strings"] << QString::fromUtf8(text.key.data(), qsizetype(text.key.size()));
    for (const DesignedText &text : BoxTexts::designed())
        keysOfSection["Strings"] << BoxTexts::fileKey(text.key);
    for (const FormDesign &window : edition2Windows()) {
        // A window's own `.AccessibleName` key is always allowed, while control keys are allowed
        // only for what the design has.
        keysOfSection[window.name] << window.name + QStringLiteral(".AccessibleName");
        for (const ControlDesign &control : window.controls) {
            if (isTranslatableCaption(control))
                keysOfSection[window.name] << captionKey(control);
            // "Label2(0).Caption" becomes "Label2(0)", the stem of the accessibility keys.
            const QString key = captionKey(control).chopped(QStringLiteral(".Caption").size());
            if (!control.accessibleName.isEmpty())
                keysOfSection[window.name] << key + QStringLiteral(".AccessibleName");
            if (!control.accessibleDescription.isEmpty())
                keysOfSection[window.name] << key + QStringLiteral(".AccessibleDescription");
        }
    }
    QFile file(translationFile(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const ProfileText text = decodeProfileText(bytes);
    QCOMPARE(text.encoding, ProfileEncoding::Utf8);
    // Every line too: none is taken for Windows-1252.
    QCOMPARE(text.text, QString::fromUtf8(bytes));
    QString section;
    // `section` starts empty, so an entry above any section header looks in
    // `keysOfSection.value("")`, an empty list, and fails.
    for (const QString &line : text.text.split(u'\n')) {
        const ProfileLine parsed = parseProfileLine(line);
        if (parsed.kind == ProfileLine::Kind::Section) {
            section = parsed.name.toString();
            QVERIFY2(keysOfSection.contains(section), qPrintable(section));
        } else if (parsed.kind == ProfileLine::Kind::Entry) {
            QVERIFY2(keysOfSection.value(section).contains(parsed.name.toString()), qPrintable(section + u' ' + line));
            // Every value must be quoted: both its first and last characters are `"`.
            QVERIFY2(parsed.value.startsWith(u'"') && parsed.value.endsWith(u'"'), qPrintable(line));
        }
    }
}

void ShippedTranslationsTest::everyCaptionFitsItsControl_data() { everyCaptionAndStringIsThere_data(); }

void ShippedTranslationsTest::everyCaptionFitsItsControl()
{
    QFETCH(QString, language);
    const auto file = readProfile(translationFile(language));
    QVERIFY(file.has_value());
    for (const FormDesign &window : edition2Windows()) {
        for (const ControlDesign &control : window.controls) {
            const QSize room = captionRoom(control);
            // `room.isEmpty()` drops other control kinds and buttons too small for their bevel.
            if (!isTranslatableCaption(control) || !control.font || room.isEmpty())
                continue;
            const QString caption = file->value(window.name, captionKey(control));
            const QSize size = captionSize(control, caption, room.width());
            // Both width and height must fit; the message gives window, key, text and both sizes
            // in pixels.
            QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                     qPrintable(QStringLiteral("%1 %2 \"%3\": %4x%5 pixels in %6x%7")
                                    .arg(window.name, captionKey(control), caption)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
    }
}

void ShippedTranslationsTest::namesItsLocale_data() { everyCaptionAndStringIsThere_data(); }

void ShippedTranslationsTest::namesItsLocale()
{
    QFETCH(QString, language);
    const auto file = readProfile(translationFile(language));
    QVERIFY(file.has_value());
    const QString locale = file->value("Language", "Locale");
    QVERIFY2(!locale.isEmpty(), "no [Language] Locale");
    // A name that `QLocale` cannot resolve falls back to language C and fails here.
    QVERIFY2(QLocale(locale).language() != QLocale::C, qPrintable(locale));
    // The language parts before '_' must agree: "de_DE" resolving to "de_DE" passes, while a name
    // that `QLocale` maps to another language code fails.
    QCOMPARE(QLocale(locale).name().section(u'_', 0, 0), locale.section(u'_', 0, 0));
}

void ShippedTranslationsTest::everyShownLetterHasAPackageFont_data()
{
    // `QFont` substitutes another family when one is missing, so comparing the raw font's family
    // name detects a package font that is not installed.
    for (const QString &family : PackageFonts)
        QVERIFY2(QRawFont::fromFont(QFont(family)).familyName() == family, qPrintable(family + " is not installed"));
    everyCaptionAndStringIsThere_data();
}

// A caption with a design font is drawn by that font's families, the first
// that has the letter; menus and boxes by any font there is.
void ShippedTranslationsTest::everyShownLetterHasAPackageFont()
{
    QFETCH(QString, language);
    const auto file = readProfile(translationFile(language));
    QVERIFY(file.has_value());
    // The language's own name is shown as its entry in the menu, drawn by any font.
    std::vector<std::pair<QString, QStringList>> shown{{language, PackageFonts}};  // the language menu's entry
    for (const QString &id : StringIds)
        shown.emplace_back(file->value("Strings", id), PackageFonts);
    for (const FormDesign &window : edition2Windows()) {
        for (const ControlDesign &control : window.controls) {
            if (isTranslatableCaption(control))
                shown.emplace_back(file->value(window.name, captionKey(control)),
                                   control.font ? designFont(*control.font).families() : PackageFonts);
        }
    }
    for (const auto &[text, families] : shown) {
        const char32_t letter = undrawnLetter(text, families);
        // The missing letter is printed as at least four lowercase hex digits, zero-padded.
        QVERIFY2(letter == 0,
                 qPrintable(QStringLiteral("\"%1\": no font of %2 has U+%3")
                                .arg(text, families.join(u'/'))
                                .arg(quint32(letter), 4, 16, QLatin1Char('0'))));
    }
}

void ShippedTranslationsTest::italianIsTheDesignedText()
{
    // Only the Italian file is compared, caption by caption, with the design's own text, blanks
    // included.
    const auto file = readProfile(translationFile("Italiano"));
    QVERIFY(file.has_value());
    for (const FormDesign &window : edition2Windows()) {
        for (const ControlDesign &control : window.controls) {
            if (isTranslatableCaption(control))
                QCOMPARE(file->value(window.name, captionKey(control)), control.caption);
        }
    }
}

// A fresh install follows the desktop's language until someone chooses.
void ShippedTranslationsTest::settingNamesNoLanguage()
{
    // Expects the key to be present and empty; a missing key gives no value and fails the
    // comparison.
    QCOMPARE(readProfileValue(TranslationsDir + QStringLiteral("/LangSetting.ini"), "Language", "CurrentLanguage"),
             std::optional<QString>(""));
}

void ShippedTranslationsTest::aboutBoxSpeaksOneLanguage_data() { everyCaptionAndStringIsThere_data(); }

// No Italian line in another language, and the one version is the program's.
void ShippedTranslationsTest::aboutBoxSpeaksOneLanguage()
{
    QFETCH(QString, language);
    const auto file = readProfile(translationFile(language));
    QVERIFY(file.has_value());
    const auto lookup = [&](const QString &key) { return file->value("Strings", key); };
    // The credit is built from the file's own strings, and the ids 9996 through 9999 are added,
    // each on a new CRLF line.
    QString box = AuthorCredit(QStringLiteral("/nowhere"), lookup);
    for (const char *id : {"9996", "9997", "9998", "9999"})
        box += QStringLiteral("\r\n") + lookup(id);
    if (language != u"Italiano") {
        for (const DesignedText &text : BoxTexts::designed())
            QVERIFY2(!box.contains(
                         QString::fromUtf8(text.italian.data(), qsizetype(text.italian.size())).section(u'%', 0, 0)),
                     qPrintable(box));
    }
    // A version is digits with at least one dotted part, so "2.1" matches and a lone "2" does not.
    static const QRegularExpression version(QStringLiteral("\\d+(\\.\\d+)+"));
    QStringList versions;
    for (const QRegularExpressionMatch &match : version.globalMatch(box))
        versions << match.captured();
    // Exactly one version may appear, and it must be the built one.
    QCOMPARE(versions, QStringList{ZORBATEL_VERSION});
    QVERIFY(box.startsWith(QStringLiteral("Zorbatel " ZORBATEL_VERSION ", ")));
}

// `captionRoom` calls `QApplication::style()`, which needs a widget application to exist while the
// tests run.
QTEST_MAIN(ShippedTranslationsTest)
#include "ShippedTranslationsTest.moc"
