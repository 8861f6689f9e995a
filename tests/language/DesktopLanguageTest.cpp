/*
 * Tests how the program picks its language when it starts on a French desktop. A first start
 * follows the desktop and writes nothing, and a language chosen in the menu survives a restart.
 * The tests also rank translation files against a desktop's list of UI languages through
 * desktopLanguageFile. A class language that names no installed translation falls back and is
 * reported once on standard error, and the report's texts come out in the language a start would
 * use. initTestCase demands fr_FR, so every French expectation holds only under that locale;
 * folders_ is one set of program folders shared by all slots of the test object.
 */
#include "ShippedProgram.h"
#include "tests/support/FixtureFiles.h"

#include "edition2/Edition2.h"
#include "edition2/language/DesktopLanguage.h"
#include "shell/Main.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/StandardErrorCapture.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// The caption of the one checked language entry, empty for none.
QString checkedLanguage(Form &menu)
{
    // Walks all controls and returns the caption of the first checked LanguageEntries control, so
    // if two were checked only the first would count.
    for (const Control *control : menu.controls()) {
        if (control->name() == names::menu::LanguageEntries && control->isChecked())
            return control->caption();
    }
    // Empty when no entry is checked, as when no translation file matches the desktop.
    return {};
}

// Fails the whole run with qFatal rather than one slot, because callers need a Form reference to
// go on.
Form &menuOpened(Program &program)
{
    if (!openMenu(program))
        qFatal("the menu did not open");
    return program.menuWindow();
}

}  // namespace

// A first start on a French desktop (the test runs with LANG=fr_FR.UTF-8).
class DesktopLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartSpeaksTheDesktopsLanguageUntilAChoice();
    void fileWithoutLocaleMatchesNothing();
    void fileForTheDesktop_data();
    void fileForTheDesktop();
    void shippedFileForTheDesktop_data();
    void shippedFileForTheDesktop();
    void classLanguageNotInstalledCountsAsUnset_data();
    void classLanguageNotInstalledCountsAsUnset();
    void reportSpeaksTheLanguageOfAStart_data();
    void reportSpeaksTheLanguageOfAStart();

private:
    ShippedProgramFolders folders_;
};

// Every French caption and message expected below rests on this locale; under any other LANG the
// case stops here.
void DesktopLanguageTest::initTestCase() { QCOMPARE(QLocale::system().name(), "fr_FR"); }

void DesktopLanguageTest::firstStartSpeaksTheDesktopsLanguageUntilAChoice()
{
    RecordingServices services;
    services.folder = folders_.program.path();
    RandomSource random;
    // The shipped bytes are kept so the test can later prove that following the desktop left the
    // file untouched.
    const QByteArray shippedSetting = fileContents(folders_.program.filePath("LangSetting.ini"));
    {
        // The block ends this edition and program before the restart, so the second start sees
        // only what the first left on disk.
        edition2::Edition2 edition;
        Program program(edition, services, random);
        QVERIFY(Main(program, false));
        QCOMPARE(captionOf(program.startWindow(), names::start::Go), "Commencer");
        Form &menu = menuOpened(program);
        QCOMPARE(checkedLanguage(menu), QString::fromUtf8("Français"));
        QCOMPARE(captionOf(program.menuWindow(), names::menu::Exit), "Quitter");
        // Answering No makes Exit ask its question without ending the program, so the message
        // stays recorded and the menu stays usable.
        services.answers = {MessageAnswer::No};
        emit menu.control(names::menu::Exit)->clicked();
        QCOMPARE(services.messages.back().text, "Veux-tu quitter le programme ?");
        QCOMPARE(services.messages.back().buttonTexts.yes, "Oui");
        QCOMPARE(services.messages.back().buttonTexts.no, "Non");
        // Following the desktop is no choice: nothing is written.
        QCOMPARE(fileContents(folders_.program.filePath("LangSetting.ini")), shippedSetting);
        // Nor is a per-user folder created under the config folder.
        QVERIFY(!QDir(folders_.config.filePath("zorbatel2")).exists());

        // Picking English in the menu is a choice, unlike following the desktop, and the restart
        // below must speak it.
        emit languageEntry(menu, "English")->clicked();
        QCOMPARE(captionOf(program.menuWindow(), names::menu::Exit), "Exit");
    }

    // The restart reuses the same services, random source and folders_, so any choice written by
    // the first start is read back.
    edition2::Edition2 restarted;
    Program program(restarted, services, random);
    QVERIFY(Main(program, false));
    QCOMPARE(captionOf(program.startWindow(), names::start::Go), "Start");
    Form &menu = menuOpened(program);
    QCOMPARE(checkedLanguage(menu), "English");
    services.answers = {MessageAnswer::No};
    emit menu.control(names::menu::Exit)->clicked();
    QCOMPARE(services.messages.back().text, "Do you want to quit the program?");
    QCOMPARE(services.messages.back().buttonTexts.yes, "Yes");
}

void DesktopLanguageTest::fileWithoutLocaleMatchesNothing()
{
    QTemporaryDir folder;
    // The shipped French file loses its Locale line, so it no longer claims any language.
    QByteArray french = fileContents(QStringLiteral(ZORBATEL_TRANSLATIONS_DIR) + QString::fromUtf8("/Français.lng"));
    QVERIFY(french.contains("Locale=\"fr\""));
    french.replace("Locale=\"fr\"", "");
    writeFixtureFile(folder.filePath(QString::fromUtf8("Français.lng")), french);
    // An empty CurrentLanguage sets no class language, leaving the desktop's language to decide.
    writeFixtureFile(folder.filePath("LangSetting.ini"), settingFile(""));
    RecordingServices services;
    services.folder = folder.path();
    RandomSource random;
    edition2::Edition2 edition;
    Program program(edition, services, random);
    QVERIFY(Main(program, false));
    // With no file matching French, the start window keeps its Italian caption and no language
    // entry is checked.
    QCOMPARE(captionOf(program.startWindow(), names::start::Go), "Avvio");
    QCOMPARE(checkedLanguage(menuOpened(program)), QString());
}

void DesktopLanguageTest::fileForTheDesktop_data()
{
    // Each item is written as a file named before the '=' whose Locale is what follows it.
    QTest::addColumn<QStringList>("files");  // name=locale
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the desktop's language")
        << QStringList{"Deutsch=de", "Français=fr"} << QStringList{"fr-FR", "fr"} << QString::fromUtf8("Français");
    QTest::newRow("the desktop's country first")
        << QStringList{"Português=pt", "Brasileiro=pt_BR"} << QStringList{"pt-BR"} << "Brasileiro";
    QTest::newRow("the language alone before another country")
        << QStringList{"Brasileiro=pt_BR", "Português=pt"} << QStringList{"pt-PT"} << QString::fromUtf8("Português");
    // A file whose Locale names another country still wins when no file has the plain language;
    // here the file even writes it with a hyphen.
    QTest::newRow("another country rather than none")
        << QStringList{"Brasileiro=pt-BR"} << QStringList{"pt-PT"} << "Brasileiro";
    // The desktop's order rules: no file has es, and en-GB stands before de-DE, so English wins
    // although Deutsch is listed first among the files.
    QTest::newRow("the most wanted language first")
        << QStringList{"Deutsch=de", "English=en"} << QStringList{"es-ES", "en-GB", "de-DE"} << "English";
    QTest::newRow("no locale, no match") << QStringList{QString::fromUtf8("Français=")} << QStringList{"fr-FR"} << "";
    // The C locale matches no file, not even English.
    QTest::newRow("plain C desktop") << QStringList{"English=en"} << QStringList{"C"} << "";
}

void DesktopLanguageTest::fileForTheDesktop()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, desktop);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString &file : files) {
        // section(u'=', 1) takes everything after the first '=', so "Français=" yields an empty
        // locale.
        const QString locale = file.section(u'=', 1);
        // Only files with a locale get a [Language] section; every file gets an empty [Strings]
        // section.
        const QByteArray section =
            locale.isEmpty() ? QByteArray() : "[Language]\r\nLocale=\"" + locale.toUtf8() + "\"\r\n";
        writeFixtureFile(folder.filePath(file.section(u'=', 0, 0) + ".lng"), section + "[Strings]\r\n");
    }
    // The expected values show that a found file's language is its name without ".lng".
    const auto translations = language::translationFiles({folder.path()});
    const language::TranslationFile *found = language::desktopLanguageFile(translations, desktop);
    // A null result compares as an empty string, which is what the rows with no match expect.
    QCOMPARE(found ? found->language : QString(), expected);
}

void DesktopLanguageTest::shippedFileForTheDesktop_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");
    // Each shipped file answers its own language, so no two claim one.
    for (const language::TranslationFile &file :
         language::translationFiles({QStringLiteral(ZORBATEL_TRANSLATIONS_DIR)})) {
        // Each shipped file must parse; its own Locale's uiLanguages must then lead back to that
        // very file, which fails if another file claims the same language first.
        const auto values = language::readTranslationFile(file);
        QVERIFY(values.has_value());
        const QLocale locale(values->value("Language", "Locale"));
        QTest::newRow(qPrintable(file.language)) << locale.uiLanguages() << file.language;
    }
    // What Qt makes of LANG: Norwegian desktops name Bokmål "nb" or, older, "no".
    QTest::newRow("LANG=nb_NO.UTF-8") << QStringList{"nb-NO", "nb-Latn-NO", "nb"} << "Norsk";
    // The "no" form alone matches nothing, so the later "nb" entries in the list must still reach
    // Norsk.
    QTest::newRow("LANG=no_NO.UTF-8") << QStringList{"no-NO", "nb-Latn-NO", "nb-NO", "nb"} << "Norsk";
    QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"pt-PT", "pt-Latn-PT"} << QString::fromUtf8("Português");
    QTest::newRow("LANG=el_GR.UTF-8") << QStringList{"el-GR", "el-Grek-GR", "el"} << QString::fromUtf8("Ελληνικά");
}

void DesktopLanguageTest::shippedFileForTheDesktop()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, expected);
    const auto translations = language::translationFiles({QStringLiteral(ZORBATEL_TRANSLATIONS_DIR)});
    const language::TranslationFile *found = language::desktopLanguageFile(translations, desktop);
    QCOMPARE(found ? found->language : QString(), expected);
}

// A class language with a typing mistake, or whose translation is gone,
// names no installed language: the pupils get the desktop's language (or
// the one of their own choice), and standard error says why, once a run.
void DesktopLanguageTest::classLanguageNotInstalledCountsAsUnset_data()
{
    QTest::addColumn<QByteArray>("classLanguage");
    QTest::addColumn<QByteArray>("ownLanguage");  // empty: none chosen
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("told");  // lines on standard error
    QTest::newRow("a typing mistake") << QByteArray("Deutch") << QByteArray() << "Français" << 1;
    // A name that looks like a path is refused even though Deutsch.lng is installed, and the
    // refusal is reported.
    QTest::newRow("a name that is no plain name") << QByteArray("../Deutsch") << QByteArray() << "Français" << 1;
    // An installed name in other letter case still selects it and reports nothing.
    QTest::newRow("installed, in other letter case") << QByteArray("deutsch") << QByteArray() << "Deutsch" << 0;
    // A pupil's own setting wins, and the broken class language is then not reported at all.
    QTest::newRow("a pupil's own choice comes first")
        << QByteArray("Deutch") << QByteArray("English") << "English" << 0;
}

void DesktopLanguageTest::classLanguageNotInstalledCountsAsUnset()
{
    QFETCH(QByteArray, classLanguage);
    QFETCH(QByteArray, ownLanguage);
    QFETCH(QString, spoken);
    QFETCH(int, told);
    // The class folder and the config folder are separate temporary folders; the pupil's file is
    // written only when the row names an own language.
    QTemporaryDir classFolder, config;
    writeFixtureFile(classFolder.filePath("LangSetting.ini"), settingFile(classLanguage));
    const QString userFolder = config.filePath("zorbatel2");
    if (!ownLanguage.isEmpty()) {
        QVERIFY(QDir().mkpath(userFolder));
        writeFixtureFile(QDir(userFolder).filePath("LangSetting.ini"), settingFile(ownLanguage));
    }
    const ShippedProgramFolders shipped;  // no choice of an earlier test in its program folder
    RecordingServices services;
    services.folder = shipped.program.path();
    RandomSource random;
    // The capture starts before the edition is built, so anything written while it starts or while
    // the menu opens is counted.
    const StandardErrorCapture err;
    // The store gets the pupil's folder, the class folder and the program folder, in that order.
    edition2::Edition2 edition(language::LanguageSettingStore(userFolder, classFolder.path(), services.folder), {});
    Program program(edition, services, random);
    QVERIFY(Main(program, false));
    Form &menu = menuOpened(program);
    // Handing the menu over and showing it again reads the setting a second time, yet the line
    // count below must stay at one: the report comes once a run, not once a read.
    program.passTo(program.startWindow(), menu);
    menu.show();  // the setting is read again
    QCOMPARE(checkedLanguage(menu), spoken);
    const QString lines = err.text();
    // Each reported line ends in a newline, so counting newlines counts lines.
    QCOMPARE(lines.count(u'\n'), told);
    // The report must name the class file it read and say "not installed".
    if (told)
        QVERIFY2(lines.contains(classFolder.filePath("LangSetting.ini")) && lines.contains("not installed"),
                 qPrintable(lines));
}

// The report, made without a display, speaks the language a start would.
void DesktopLanguageTest::reportSpeaksTheLanguageOfAStart_data()
{
    QTest::addColumn<QByteArray>("classLanguage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::newRow("the class language") << QByteArray("Deutsch") << "Zorbatel: Übersicht der Übungen"
                                        << "de";
    QTest::newRow("none: the desktop's") << QByteArray() << "Zorbatel : suivi des exercices"
                                         << "fr";
    QTest::newRow("one not installed: the desktop's") << QByteArray("Deutch") << "Zorbatel : suivi des exercices"
                                                      << "fr";
}

void DesktopLanguageTest::reportSpeaksTheLanguageOfAStart()
{
    QFETCH(QByteArray, classLanguage);
    QFETCH(QString, title);
    QFETCH(QString, code);
    QTemporaryDir classFolder, config;
    writeFixtureFile(classFolder.filePath("LangSetting.ini"), settingFile(classLanguage));
    const ShippedProgramFolders shipped;
    const StandardErrorCapture err;
    // No program, services or display are made: languageTexts alone must choose the same language
    // a start would.
    const edition2::Edition2 edition(
        language::LanguageSettingStore(config.filePath("zorbatel2"), classFolder.path(), shipped.program.path()), {});
    const LanguageTexts texts = edition.languageTexts(shipped.program.path());
    // text must hold a function before it is called below.
    QVERIFY(texts.text);
    QCOMPARE(texts.text(QStringLiteral("Report.Title")), title);
    // code is the plain language, "fr" when the desktop's language applies.
    QCOMPARE(texts.code, code);
}

QTEST_MAIN(DesktopLanguageTest)
#include "DesktopLanguageTest.moc"
