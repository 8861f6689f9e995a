/*
 * Checks how the language module finds and keeps the chosen language. It reads the name from
 * LangSetting.ini in the program folder, builds the translation file path from that name, looks up
 * numbered strings in the file's [Strings] section, and saves a new choice. Each test builds a
 * fresh LanguageFixture and writes setting and .lng files into its temporary program folder. It
 * then calls LoadLanguageSetting, LanguageString, TranslateWindow, SaveLanguageSetting or the
 * program's dialogs, and checks the returned text or the messages the recording services kept.
 * Several tests move services.folder after construction, and the expected results show that the
 * module asks for the folder at each call.
 */
#include "FixtureWindows.h"
#include "LanguageFixture.h"

#include "shell/AuthorCredit.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// Builds a translation file body. A [FormMenu] section with one caption comes before [Strings], so
// a lookup that stopped at the first section would fail. The caller's lines go straight under
// [Strings], and callers pass CRLF endings.
QByteArray strings(const QByteArray &lines)
{
    return "[FormMenu]\r\nCommand1.Caption=\"Esci\"\r\n[Strings]\r\n" + lines;
}

// The twenty-three hyphens expected between the author credit and the language's own about texts.
const QString HyphenLine(23, u'-');

}  // namespace

// Qt Test class: each private slot is one test, and a slot with a matching _data slot runs once
// for every row added there.
class LanguageLookupTest : public QObject {
    Q_OBJECT
private slots:
    void loadsTheSetting_data();
    void loadsTheSetting();
    void failedReadKeepsTheName();
    void hostileNameNeverLeavesTheProgramFolder();
    void translationFilePath_data();
    void translationFilePath();
    void lookupRetriesTheSettingWhileTheNameIsEmpty();
    void lookupReadsTheFileAnew();
    void lookupWithoutStringsSectionIsEmpty();
    void fileNamedInOtherLetterCaseIsFound_data();
    void fileNamedInOtherLetterCaseIsFound();
    void questionsTakeTheirTexts();
    void aboutBox_data();
    void aboutBox();
    void aboutBoxCreditSpeaksTheLanguage();
    void savesInTheProgramFolder();
    void unwritableProgramFolderKeepsTheChoiceForTheUser_data();
    void unwritableProgramFolderKeepsTheChoiceForTheUser();
    void writableProgramFolderAgainTakesTheChoice();
};

// Rows pair the bytes of a setting file with the name the module should report. Section and key
// match in any letter case, LF-only endings are accepted, and bytes are read as UTF-8. A name with
// a folder part, an absolute path or only blanks comes out empty.
void LanguageLookupTest::loadsTheSetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain name") << settingFile("English") << "English";
    QTest::newRow("section and key in other letter case")
        << QByteArray("[LANGUAGE]\ncurrentlanguage=Deutsch\n") << "Deutsch";
    // The literal is split in two so the hex escape ends before the next letter; "\xA7a" would
    // otherwise read as one longer escape.
    QTest::newRow("name with non-ASCII letters") << settingFile("Fran\xC3\xA7"
                                                                "ais")
                                                 << QString::fromUtf8("Français");
    QTest::newRow("no key") << QByteArray("[Language]\r\n") << "";
    QTest::newRow("parent folder") << settingFile("../x") << "";
    QTest::newRow("Windows parent folder") << settingFile("..\\x") << "";
    QTest::newRow("absolute path") << settingFile("/etc/passwd") << "";
    QTest::newRow("sub-folder") << settingFile("lang/English") << "";
    QTest::newRow("blank") << settingFile("\"   \"") << "";
}

// The fixture is built inside the slot, so no module state carries over from one row to the next.
void LanguageLookupTest::loadsTheSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", file);
    fixture.module.LoadLanguageSetting();
    QCOMPARE(fixture.module.CurrentLanguageName(), expected);
}

// A setting file that disappears after a good load leaves the earlier name in place instead of
// clearing it.
void LanguageLookupTest::failedReadKeepsTheName()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    fixture.module.LoadLanguageSetting();
    QVERIFY(QFile::remove(fixture.programFile("LangSetting.ini")));
    fixture.module.LoadLanguageSetting();
    QCOMPARE(fixture.module.CurrentLanguageName(), "English");
}

// Puts x.lng one level above a nested program folder and a setting that names ../x inside it. The
// lookup runs without an explicit load, so the lazy load is also checked: it must neither read the
// outside file nor adopt the name.
void LanguageLookupTest::hostileNameNeverLeavesTheProgramFolder()
{
    LanguageFixture fixture;
    QVERIFY(QDir(fixture.programDir.path()).mkdir("program"));
    fixture.services.folder = fixture.programFile("program");
    fixture.write("x.lng", strings("0001=\"from outside\"\r\n"));
    fixture.write("program/LangSetting.ini", settingFile("../x"));
    QCOMPARE(fixture.module.LanguageString("0001"), QString());
    QCOMPARE(fixture.module.CurrentLanguageName(), QString());
}

// The path is the folder, a slash, the name and .lng. With no name only ".lng" remains, and the
// root row shows that no slash is doubled.
void LanguageLookupTest::translationFilePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/opt/zorbatel" << QByteArray("English") << "/opt/zorbatel/English.lng";
    QTest::newRow("root folder") << "/" << QByteArray("English") << "/English.lng";
    QTest::newRow("no language") << "/opt/zorbatel" << QByteArray() << "/opt/zorbatel/.lng";
}

void LanguageLookupTest::translationFilePath()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    LanguageFixture fixture;
    if (!name.isEmpty()) {
        fixture.write("LangSetting.ini", settingFile(name));
        fixture.module.LoadLanguageSetting();
    }
    // The folder changes after the name was loaded, yet the path follows the new folder, so the
    // folder is not stored with the name.
    fixture.services.folder = folder;
    QCOMPARE(fixture.module.TranslationFilePath(), expected);
}

// While the name is empty, each lookup reads LangSetting.ini again. A setting written after a
// failed lookup is therefore picked up; the first lookup, with no setting file at all, gives an
// empty string.
void LanguageLookupTest::lookupRetriesTheSettingWhileTheNameIsEmpty()
{
    LanguageFixture fixture;
    fixture.write("English.lng", strings("0001=\"Do you want to quit?\"\r\n"));
    fixture.write("Deutsch.lng", strings("0001=\"Beenden?\"\r\n"));
    QCOMPARE(fixture.module.LanguageString("0001"), QString());

    fixture.write("LangSetting.ini", settingFile("English"));
    QCOMPARE(fixture.module.LanguageString("0001"), "Do you want to quit?");

    // Once there is a name, the setting is not read again.
    fixture.write("LangSetting.ini", settingFile("Deutsch"));
    QCOMPARE(fixture.module.LanguageString("0001"), "Do you want to quit?");
}

// English.lng is rewritten between two lookups and the second answer changes, so texts are not
// kept from one call to the next.
void LanguageLookupTest::lookupReadsTheFileAnew()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    fixture.write("English.lng", strings("0002=\"Back to the menu?\"\r\n"));
    QCOMPARE(fixture.module.LanguageString("0002"), "Back to the menu?");
    fixture.write("English.lng", strings("0002=\"Go back to the menu?\"\r\n"));
    QCOMPARE(fixture.module.LanguageString("0002"), "Go back to the menu?");
}

// Key 0001 exists, but only under [FormMenu]; program strings are looked up in [Strings] alone.
void LanguageLookupTest::lookupWithoutStringsSectionIsEmpty()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("X"));
    fixture.write("X.lng", "[FormMenu]\r\n0001=\"not a program string\"\r\n");
    QCOMPARE(fixture.module.LanguageString("0001"), QString());
}

// Matching ignores letter case in both the setting and the .lng extension, but "Englis" does not
// match English.lng as a prefix.
void LanguageLookupTest::fileNamedInOtherLetterCaseIsFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("setting typed in small letters") << "English.lng" << QByteArray("english") << "Quit?";
    QTest::newRow("extension in capitals") << "Nederlands.LNG" << QByteArray("Nederlands") << "Quit?";
    QTest::newRow("both") << "NEDERLANDS.Lng" << QByteArray("nederlands") << "Quit?";
    QTest::newRow("another name is no match") << "English.lng" << QByteArray("Englis") << "";
}

// One file serves both LanguageString and TranslateWindow. With no matching file, Command1 of the
// loaded window keeps Esci, the caption it had.
void LanguageLookupTest::fileNamedInOtherLetterCaseIsFound()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, setting);
    QFETCH(QString, expected);
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile(setting));
    fixture.write(file, "[FormProva]\r\nCommand1.Caption=\"Close\"\r\n" + strings("0001=\"Quit?\"\r\n"));
    QCOMPARE(fixture.module.LanguageString("0001"), expected);
    Form &window = fixture.loaded(sampleWindowDesign());
    fixture.module.TranslateWindow(window);
    QCOMPARE(window.control("Command1")->caption(), expected.isEmpty() ? "Esci" : "Close");
}

// One queued No answer for each question. The recorded texts show that the exit question uses
// string 0001 and the return-to-menu question uses 0002, in that order.
void LanguageLookupTest::questionsTakeTheirTexts()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    fixture.write("English.lng", strings("0001=\"Quit?\"\r\n0002=\"Menu?\"\r\n"));
    fixture.services.answers = {MessageAnswer::No, MessageAnswer::No};
    Form &exercise = fixture.program.exerciseWindow(1);
    fixture.program.ConfirmExit(exercise);
    fixture.program.ConfirmReturnToMenu(exercise);
    QCOMPARE(fixture.services.messages.size(), std::size_t(2));
    QCOMPARE(fixture.services.messages[0].text, "Quit?");
    QCOMPARE(fixture.services.messages[1].text, "Menu?");
}

// Strings 9996 to 9999 follow the credit below a CRLF-framed hyphen line, each on its own line.
// Empty values, quoted or bare, add nothing, and with none of them present not even the separator
// is added.
void LanguageLookupTest::aboutBox_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("afterCredit");
    QTest::newRow("9997 and 9999 only") << QByteArray("9997=\"English texts: Ann\"\r\n9999=\"Have fun!\"\r\n")
                                        << "\r\n" + HyphenLine + "\r\nEnglish texts: Ann\r\nHave fun!\r\n";
    QTest::newRow("empty texts add nothing")
        << QByteArray("9996=\"\"\r\n9997=\"A\"\r\n9998=\r\n") << "\r\n" + HyphenLine + "\r\nA\r\n";
    QTest::newRow("none of the four") << QByteArray("0001=\"Quit?\"\r\n") << QString();
}

// The expected text is rebuilt from AuthorCredit for the same program folder, so only the part
// after the credit is under test.
void LanguageLookupTest::aboutBox()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, afterCredit);
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    fixture.write("English.lng", strings(lines));
    Form &exercise = fixture.program.exerciseWindow(1);
    fixture.program.ShowAbout(exercise);
    QCOMPARE(fixture.services.messages.size(), std::size_t(1));
    QCOMPARE(fixture.services.messages[0].text, AuthorCredit(fixture.services.programFolder()) + afterCredit);
}

// The credit's lines in the language, the version the program's own; a
// language without them keeps the Italian.
void LanguageLookupTest::aboutBoxCreditSpeaksTheLanguage()
{
    // English supplies the three Box.About strings, while Deutsch.lng has only 9999 and is written
    // now for the second half of the test.
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    fixture.write("English.lng",
                  strings("Box.About.Subtitle=\"the game of inside and outside\"\r\n"
                          "Box.About.Licence=\"Free software: GNU GPL version 3 or later\"\r\n"
                          "Box.About.GuideBesideSource=\"Guide: README.md, beside the source\"\r\n"));
    fixture.write("Deutsch.lng", strings("9999=\"Viel Spaß!\"\r\n"));
    Form &exercise = fixture.program.exerciseWindow(1);
    fixture.program.ShowAbout(exercise);
    // The expected header: program name, the build's ZORBATEL_VERSION and the subtitle, two
    // trailing blanks and CRLF, then a spaced hyphen line, the licence and the guide line with no
    // final line break.
    QCOMPARE(fixture.services.messages.at(0).text,
             QStringLiteral("Zorbatel " ZORBATEL_VERSION ", the game of inside and outside  \r\n"
                            " ----------------------- \r\n"
                            "Free software: GNU GPL version 3 or later\r\n"
                            "Guide: README.md, beside the source"));
    // The name is already set, and lookups no longer reread the setting once it is, so
    // LoadLanguageSetting is needed to switch. Deutsch lacks the Box.About strings, so the credit
    // keeps its Italian subtitle.
    fixture.write("LangSetting.ini", settingFile("Deutsch"));
    fixture.module.LoadLanguageSetting();
    fixture.program.ShowAbout(exercise);
    QVERIFY(fixture.services.messages.at(1).text.startsWith(AuthorCredit(fixture.services.programFolder())));
    QVERIFY(fixture.services.messages.at(1).text.contains(u"il gioco del dentro e del fuori"));
}

// Saving changes only the CurrentLanguage value of the existing file and keeps its comment line
// and CRLF endings. No user settings folder is created while the program folder can be written.
void LanguageLookupTest::savesInTheProgramFolder()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", "; chosen at install\r\n[Language]\r\nCurrentLanguage=Italiano\r\n");
    fixture.module.SaveLanguageSetting("English");
    QCOMPARE(fileContents(fixture.programFile("LangSetting.ini")),
             QByteArray("; chosen at install\r\n[Language]\r\nCurrentLanguage=English\r\n"));
    QVERIFY(!QDir(fixture.userSettingsFolder()).exists());
}

// The two ways the program folder's setting can't be replaced: a read-only folder holding a
// read-only file, or a folder standing where LangSetting.ini should be.
void LanguageLookupTest::unwritableProgramFolderKeepsTheChoiceForTheUser_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only program folder") << true;
    QTest::newRow("settings file that cannot be replaced") << false;
}

void LanguageLookupTest::unwritableProgramFolderKeepsTheChoiceForTheUser()
{
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    LanguageFixture fixture;
    // Gives the owner back write access on every exit, a failed check included, so that
    // QTemporaryDir can delete the folder.
    const auto writableAgain = qScopeGuard([&] {
        QFile::setPermissions(fixture.programDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (readOnlyFolder) {
        fixture.write("LangSetting.ini", settingFile("Italiano"));
        QFile::setPermissions(fixture.programFile("LangSetting.ini"), QFile::ReadOwner);
        QFile::setPermissions(fixture.programDir.path(), QFile::ReadOwner | QFile::ExeOwner);
    } else {
        QVERIFY(QDir(fixture.programDir.path()).mkdir("LangSetting.ini"));
    }

    // The program folder still says Italiano in the read-only row, yet the restarted module reads
    // English. The choice must have been kept in the user settings store that the fixture passes,
    // and that store wins over the unchanged program file.
    fixture.module.SaveLanguageSetting("English");
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), "English");
}

// A first save falls back to the user store. Once the blocking folder is removed, the next save
// lands in the program folder, and after a restart Deutsch is read, not the English left behind
// earlier.
void LanguageLookupTest::writableProgramFolderAgainTakesTheChoice()
{
    LanguageFixture fixture;
    QVERIFY(QDir(fixture.programDir.path()).mkdir("LangSetting.ini"));
    fixture.module.SaveLanguageSetting("English");
    QVERIFY(QDir(fixture.programDir.path()).rmdir("LangSetting.ini"));

    fixture.module.SaveLanguageSetting("Deutsch");
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), "Deutsch");
}

// Generates main, which creates the application object and runs every slot, each _data row in
// turn.
QTEST_MAIN(LanguageLookupTest)
#include "LanguageLookupTest.moc"
