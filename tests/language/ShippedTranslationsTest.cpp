#include "edition2/exercises/Catalogue2.h"
#include "edition2/exercises/WindowDesigns2.h"
#include "edition2/language/ProfileFile.h"
#include "edition2/language/ProfileLine.h"
#include "edition2/language/ProfileText.h"
#include "shell/exercise/AccessibleTexts.h"
#include "shell/windows/ShellDesigns.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::language;

namespace {

const QString TranslationsDir = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);
const QStringList StringIds = {"0001", "0002", "9996", "9997", "9998", "9999"};

std::vector<FormDesign> edition2Windows() {
    std::vector<FormDesign> windows{startWindowDesign(Edition::Two), menuWindowDesign(Edition::Two)};
    for (int number = 1; number <= edition2::ExerciseCount; ++number)
        windows.push_back(edition2::exerciseWindowDesign(edition2::exercise(number)));
    return windows;
}

// Captions that a language replaces: not the counts, which the exercise writes
// itself, nor the language entries, which are language names.
bool isTranslatableCaption(const ControlDesign &control) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return !control.caption.isEmpty() && !digits.match(control.caption).hasMatch() && control.name != "mnuLanguage";
}

QString captionKey(const ControlDesign &control) {
    const QString key = control.index >= 0 ? QStringLiteral("%1(%2)").arg(control.name).arg(control.index) : control.name;
    return key + QStringLiteral(".Caption");
}

qsizetype trailingBlanks(const QString &text) {
    qsizetype count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == u' ')
        ++count;
    return count;
}

QString translationFile(const QString &language) { return TranslationsDir + u'/' + language + QStringLiteral(".lng"); }

}  // namespace

class ShippedTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCaptionAndStringIsThere_data();
    void everyCaptionAndStringIsThere();
    void everyKeyNamesACaptionOfItsWindow_data();
    void everyKeyNamesACaptionOfItsWindow();
    void italianIsTheDesignedText();
    void settingChoosesItalian();
};

void ShippedTranslationsTest::everyCaptionAndStringIsThere_data() {
    QTest::addColumn<QString>("language");
    for (const char *language : {"Italiano", "English", "Français", "Deutsch", "Español"})
        QTest::newRow(language) << QString::fromUtf8(language);
}

void ShippedTranslationsTest::everyCaptionAndStringIsThere() {
    QFETCH(QString, language);
    const auto file = readProfile(translationFile(language));
    QVERIFY(file.has_value());
    for (const FormDesign &window : edition2Windows()) {
        for (const ControlDesign &control : window.controls) {
            if (!isTranslatableCaption(control))
                continue;
            const QString text = file->value(window.name, captionKey(control));
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(window.name + u' ' + captionKey(control)));
            QVERIFY2(trailingBlanks(text) == trailingBlanks(control.caption), qPrintable(text));
        }
    }
    for (const QString &id : StringIds)
        QVERIFY2(!file->value("Strings", id).isEmpty(), qPrintable(id));
}

void ShippedTranslationsTest::everyKeyNamesACaptionOfItsWindow_data() { everyCaptionAndStringIsThere_data(); }

void ShippedTranslationsTest::everyKeyNamesACaptionOfItsWindow() {
    QFETCH(QString, language);
    QHash<QString, QStringList> keysOfSection{{"Strings", StringIds}};
    for (const DesignedText &text : AccessibleTexts::designed())
        keysOfSection["Strings"] << AccessibleTexts::fileKey(text.key);
    for (const FormDesign &window : edition2Windows()) {
        keysOfSection[window.name] << window.name + QStringLiteral(".AccessibleName");
        for (const ControlDesign &control : window.controls) {
            if (isTranslatableCaption(control))
                keysOfSection[window.name] << captionKey(control);
            const QString key = captionKey(control).chopped(QStringLiteral(".Caption").size());
            if (!control.accessibleName.isEmpty())
                keysOfSection[window.name] << key + QStringLiteral(".AccessibleName");
            if (!control.accessibleDescription.isEmpty())
                keysOfSection[window.name] << key + QStringLiteral(".AccessibleDescription");
        }
    }
    QFile file(translationFile(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ProfileText text = decodeProfileText(file.readAll());
    QCOMPARE(text.encoding, ProfileEncoding::Utf8);
    QString section;
    for (const QString &line : text.text.split(u'\n')) {
        const ProfileLine parsed = parseProfileLine(line);
        if (parsed.kind == ProfileLine::Kind::Section) {
            section = parsed.name.toString();
            QVERIFY2(keysOfSection.contains(section), qPrintable(section));
        } else if (parsed.kind == ProfileLine::Kind::Entry) {
            QVERIFY2(keysOfSection.value(section).contains(parsed.name.toString()), qPrintable(section + u' ' + line));
            QVERIFY2(parsed.value.startsWith(u'"') && parsed.value.endsWith(u'"'), qPrintable(line));
        }
    }
}

void ShippedTranslationsTest::italianIsTheDesignedText() {
    const auto file = readProfile(translationFile("Italiano"));
    QVERIFY(file.has_value());
    for (const FormDesign &window : edition2Windows()) {
        for (const ControlDesign &control : window.controls) {
            if (isTranslatableCaption(control))
                QCOMPARE(file->value(window.name, captionKey(control)), control.caption);
        }
    }
}

void ShippedTranslationsTest::settingChoosesItalian() {
    QCOMPARE(readProfileValue(TranslationsDir + QStringLiteral("/LangSetting.ini"), "Language", "CurrentLanguage"),
             std::optional<QString>("Italiano"));
}

QTEST_GUILESS_MAIN(ShippedTranslationsTest)
#include "ShippedTranslationsTest.moc"
