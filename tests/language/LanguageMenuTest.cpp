#include "FixtureWindows.h"
#include "LanguageFixture.h"

#include "shell/forms/Control.h"

#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

const QString Entries = "mnuLanguage";

QStringList entryCaptions(const Form &menu) {
    QStringList captions;
    for (const Control *control : menu.controls()) {
        if (control->name() == Entries)
            captions << control->caption();
    }
    return captions;
}

// Index of the one checked entry, -1 for none; -2 when several are checked,
// -3 when an entry that is not checked still shows an empty check box.
int checkedEntry(const Form &menu) {
    int checked = -1;
    for (const Control *control : menu.controls()) {
        if (control->name() != Entries)
            continue;
        if (control->isChecked())
            checked = checked == -1 ? control->index() : -2;
        else if (control->action()->isCheckable())
            return -3;
    }
    return checked;
}

QByteArray storedSetting(const LanguageFixture &fixture) {
    return fileContents(fixture.programFile("LangSetting.ini"));
}

}  // namespace

class LanguageMenuTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheFilesAndMarksTheCurrentLanguage_data();
    void listsTheFilesAndMarksTheCurrentLanguage();
    void withoutFilesTellsTheUserAndKeepsTheDesignedEntry();
    void switchTranslatesEveryLoadedWindowAndSavesTheChoice();
    void emptyOrMissingTextNeverRestoresTheDesignedOne_data();
    void emptyOrMissingTextNeverRestoresTheDesignedOne();
    void translatedEntryNameBecomesTheLanguageName();
    void entryRenamedToAPathNeverLeavesTheFolder();
};

void LanguageMenuTest::listsTheFilesAndMarksTheCurrentLanguage_data() {
    QTest::addColumn<QStringList>("files");  // a trailing "/" makes a folder
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("checked");
    QTest::newRow("A and B, B marked") << QStringList{"B.lng", "A.lng"} << QByteArray("B") << QStringList{"A", "B"} << 1;
    QTest::newRow("setting in other letter case marks its file")
        << QStringList{"B.lng"} << QByteArray("b") << QStringList{"B"} << 0;
    QTest::newRow("exact name before other letter case")
        << QStringList{"english.lng", "English.lng"} << QByteArray("english") << QStringList{"English", "english"} << 1;
    QTest::newRow("no setting") << QStringList{"A.lng"} << QByteArray() << QStringList{"A"} << -1;
    QTest::newRow("only normal files ending in .lng in any letter case")
        << QStringList{"A.lng", "Folder.lng/", ".Hidden.lng", "Upper.LNG", "Mixed.Lng", "Old.lng.bak", ".lng"}
        << QByteArray("A") << QStringList{"A", "Mixed", "Upper"} << 0;
    QTest::newRow("ordered without regard to letter case")
        << QStringList{"English.lng", "dansk.lng", "Italiano.lng", "deutsch.LNG"} << QByteArray()
        << QStringList{"dansk", "deutsch", "English", "Italiano"} << -1;
    QTest::newRow("accented names")
        << QStringList{"Italiano.lng", "Français.lng", "English.lng"} << QByteArray("Fran\xC3\xA7" "ais")
        << QStringList{"English", "Français", "Italiano"} << 1;
}

void LanguageMenuTest::listsTheFilesAndMarksTheCurrentLanguage() {
    QFETCH(QStringList, files);
    QFETCH(QByteArray, current);
    QFETCH(QStringList, entries);
    QFETCH(int, checked);
    LanguageFixture fixture;
    for (const QString &file : files) {
        if (file.endsWith(u'/'))
            QVERIFY(QDir(fixture.programDir.path()).mkdir(file.chopped(1)));
        else
            fixture.write(file, "[FormMenu]\r\n");
    }
    if (!current.isEmpty())
        fixture.write("LangSetting.ini", settingFile(current));
    Form &menu = loadedForm(fixture.program, menuWindowDesign());

    fixture.module.MLSFillMenuLanguages(menu);

    QCOMPARE(entryCaptions(menu), entries);
    QCOMPARE(checkedEntry(menu), checked);
    QCOMPARE(fixture.module.CurrentLanguageName(), QString::fromUtf8(current));
    for (int k = 1; k < entries.size(); ++k)
        QVERIFY(menu.control(Entries, k)->isVisible());
    QVERIFY(fixture.services.messages.empty());
}

void LanguageMenuTest::withoutFilesTellsTheUserAndKeepsTheDesignedEntry() {
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    Form &menu = loadedForm(fixture.program, menuWindowDesign());

    fixture.module.MLSFillMenuLanguages(menu);

    QCOMPARE(fixture.services.messages.size(), std::size_t(1));
    const zorbatel::Message &message = fixture.services.messages[0];
    QCOMPARE(message.text, QString::fromUtf8("Non è presente alcun file di linguaggio!"));
    QCOMPARE(message.title, fixture.services.title);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::None);
    QCOMPARE(entryCaptions(menu), QStringList{"mnuLanguage 0"});
    QCOMPARE(checkedEntry(menu), -1);
    QCOMPARE(fixture.module.CurrentLanguageName(), QString());

    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(checkedEntry(menu), 0);
    QCOMPARE(fixture.module.CurrentLanguageName(), "mnuLanguage 0");
    QCOMPARE(menu.control("Command1")->caption(), "Esci");
    QCOMPARE(storedSetting(fixture), settingFile("mnuLanguage 0"));
}

void LanguageMenuTest::switchTranslatesEveryLoadedWindowAndSavesTheChoice() {
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("Deutsch"));
    fixture.write("Deutsch.lng", "[FormMenu]\r\nCommand1.Caption=\"Beenden\"\r\n[FormProva]\r\nCommand1.Caption=\"Ende\"\r\n");
    fixture.write("English.lng", "[FormMenu]\r\nCommand1.Caption=\"Exit\"\r\n[FormProva]\r\nCommand1.Caption=\"Quit\"\r\n");
    Form &other = loadedForm(fixture.program, sampleWindowDesign());
    Form &menu = loadedForm(fixture.program, menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.TranslateWindow(menu);
    QCOMPARE(menu.control("Command1")->caption(), "Beenden");
    QCOMPARE(checkedEntry(menu), 0);

    fixture.module.SwitchLanguage(menu, 1);

    QCOMPARE(checkedEntry(menu), 1);
    QCOMPARE(fixture.module.CurrentLanguageName(), "English");
    QCOMPARE(menu.control("Command1")->caption(), "Exit");
    QCOMPARE(other.control("Command1")->caption(), "Quit");
    QCOMPARE(storedSetting(fixture), settingFile("English"));
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), "English");
}

void LanguageMenuTest::emptyOrMissingTextNeverRestoresTheDesignedOne_data() {
    QTest::addColumn<QByteArray>("secondFile");
    QTest::newRow("empty text") << QByteArray("[FormMenu]\r\nCommand1.Caption=\"\"\r\n");
    QTest::newRow("missing key") << QByteArray("[FormMenu]\r\nCheck1.Caption=\"Sounds on\"\r\n");
    QTest::newRow("missing section") << QByteArray("[Strings]\r\n0001=\"Quit?\"\r\n");
}

void LanguageMenuTest::emptyOrMissingTextNeverRestoresTheDesignedOne() {
    QFETCH(QByteArray, secondFile);
    LanguageFixture fixture;
    fixture.write("A.lng", "[FormMenu]\r\nCommand1.Caption=\"Exit A\"\r\n");
    fixture.write("B.lng", secondFile);
    Form &menu = loadedForm(fixture.program, menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.SwitchLanguage(menu, 0);
    fixture.module.SwitchLanguage(menu, 1);
    QCOMPARE(menu.control("Command1")->caption(), "Exit A");
}

void LanguageMenuTest::translatedEntryNameBecomesTheLanguageName() {
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("A"));
    fixture.write("A.lng", "[FormMenu]\r\nmnuLanguage(0).Caption=\"Renamed\"\r\nmnuLanguage.Caption=\"plain key\"\r\n");
    fixture.write("B.lng", "[FormMenu]\r\n");
    Form &menu = loadedForm(fixture.program, menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.TranslateWindow(menu);
    QCOMPARE(entryCaptions(menu), (QStringList{"Renamed", "B"}));

    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(fixture.module.CurrentLanguageName(), "Renamed");
    QCOMPARE(storedSetting(fixture), settingFile("Renamed"));
}

void LanguageMenuTest::entryRenamedToAPathNeverLeavesTheFolder() {
    LanguageFixture fixture;
    QVERIFY(QDir(fixture.programDir.path()).mkdir("program"));
    fixture.services.folder = fixture.programFile("program");
    fixture.write("x.lng", "[FormMenu]\r\nCommand1.Caption=\"from outside\"\r\n");
    fixture.write("program/A.lng", "[FormMenu]\r\nmnuLanguage(0).Caption=\"../x\"\r\n");
    fixture.write("program/LangSetting.ini", settingFile("A"));
    Form &menu = loadedForm(fixture.program, menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.TranslateWindow(menu);

    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(menu.control("Command1")->caption(), "Esci");
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), QString());
}

QTEST_MAIN(LanguageMenuTest)
#include "LanguageMenuTest.moc"
