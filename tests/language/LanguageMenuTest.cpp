/*
 * Checks the language menu. MLSFillMenuLanguages lists the program folder's .lng files as entries
 * of the menu window's language control array and checks the entry for the current language.
 * SwitchLanguage makes a choice, retranslates the loaded windows and saves the name, and a
 * restarted module must read the same choice back. Each test writes files into the fixture's
 * temporary program folder, loads the menu window design, fills it and inspects captions, check
 * marks, the stored setting file and recorded messages. The helpers find entries by their shared
 * control name, and the last test drives the real QMenu popup to see that every entry can be
 * scrolled into view.
 */
#include "FixtureWindows.h"
#include "LanguageFixture.h"

#include "shell/forms/Control.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <fcntl.h>
#include <unistd.h>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// Control array name shared by every language entry; entries differ only in their index.
const QString &Entries = names::menu::LanguageEntries;

// Collects entry captions in the order controls() yields them, which the tests compare against the
// expected menu order.
QStringList entryCaptions(const Form &menu)
{
    QStringList captions;
    for (const Control *control : menu.controls()) {
        if (control->name() == Entries)
            captions << control->caption();
    }
    return captions;
}

// Index of the one checked entry, -1 for none; -2 when several are checked,
// -3 when an entry that is not checked still shows an empty check box.
int checkedEntry(const Form &menu)
{
    // The first checked entry stores its index, and a second one turns the value into -2. The
    // value stays -2, because later checked entries only see that it is no longer -1.
    int checked = -1;
    for (const Control *control : menu.controls()) {
        if (control->name() != Entries)
            continue;
        // An unchecked entry whose action is still checkable returns -3 at once, so unchecked
        // entries are expected to lose checkability, not just the mark.
        if (control->isChecked())
            checked = checked == -1 ? control->index() : -2;
        else if (control->action()->isCheckable())
            return -3;
    }
    return checked;
}

// Raw bytes of the program folder's setting file, compared with settingFile output to see what
// SwitchLanguage saved.
QByteArray storedSetting(const LanguageFixture &fixture)
{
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
    void nameThatIsNotUtf8OpensItsOwnFile();
    void nameThatCannotBeOneLineIsNotOffered();
    void nameReadsBackAsChosen_data();
    void nameReadsBackAsChosen();
    void everyEntryOfALongMenuCanBeReached();
};

// A trailing slash in a file name makes a folder instead. Only regular, non-hidden files ending in
// .lng in any letter case are listed, the caption drops the extension, and the order ignores
// letter case. For english.lng and English.lng with the setting "english", English comes first and
// entry 1 is checked.
void LanguageMenuTest::listsTheFilesAndMarksTheCurrentLanguage_data()
{
    QTest::addColumn<QStringList>("files");  // a trailing "/" makes a folder
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("checked");
    QTest::newRow("A and B, B marked") << QStringList{"B.lng", "A.lng"} << QByteArray("B") << QStringList{"A", "B"}
                                       << 1;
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
    QTest::newRow("accented names") << QStringList{"Italiano.lng", "Français.lng", "English.lng"}
                                    << QByteArray("Fran\xC3\xA7"
                                                  "ais")
                                    << QStringList{"English", "Français", "Italiano"} << 1;
}

void LanguageMenuTest::listsTheFilesAndMarksTheCurrentLanguage()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, current);
    QFETCH(QStringList, entries);
    QFETCH(int, checked);
    LanguageFixture fixture;
    // The files hold only a section header, since listing the menu needs no translations.
    for (const QString &file : files) {
        if (file.endsWith(u'/'))
            QVERIFY(QDir(fixture.programDir.path()).mkdir(file.chopped(1)));
        else
            fixture.write(file, "[FormMenu]\r\n");
    }
    if (!current.isEmpty())
        fixture.write("LangSetting.ini", settingFile(current));
    Form &menu = fixture.loaded(menuWindowDesign());

    fixture.module.MLSFillMenuLanguages(menu);

    QCOMPARE(entryCaptions(menu), entries);
    QCOMPARE(checkedEntry(menu), checked);
    // The name from the setting is kept as typed: "b" stays "b" even though B.lng is the entry
    // that gets checked.
    QCOMPARE(fixture.module.CurrentLanguageName(), QString::fromUtf8(current));
    // Entries from index 1 on are those added past the designed first one, and each must be shown.
    for (int k = 1; k < entries.size(); ++k)
        QVERIFY(menu.control(Entries, k)->isVisible());
    QVERIFY(fixture.services.messages.empty());
}

// With no .lng file at all, one OK message without icon, under the services title, tells the user.
// The designed entry keeps its caption, nothing is checked, and the English named in the setting
// is not adopted.
void LanguageMenuTest::withoutFilesTellsTheUserAndKeepsTheDesignedEntry()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    Form &menu = fixture.loaded(menuWindowDesign());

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

    // Choosing the designed entry makes its caption the language name and saves it. The Exit
    // caption stays as designed, since no file exists for that name.
    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(checkedEntry(menu), 0);
    QCOMPARE(fixture.module.CurrentLanguageName(), "mnuLanguage 0");
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Esci");
    QCOMPARE(storedSetting(fixture), settingFile("mnuLanguage 0"));
}

// Both windows are loaded before the switch, and each is retranslated from its own section of
// English.lng. The setting file and a restarted module then agree on the choice.
void LanguageMenuTest::switchTranslatesEveryLoadedWindowAndSavesTheChoice()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("Deutsch"));
    fixture.write("Deutsch.lng",
                  "[FormMenu]\r\nCommand1.Caption=\"Beenden\"\r\n[FormProva]\r\nCommand1.Caption=\"Ende\"\r\n");
    fixture.write("English.lng",
                  "[FormMenu]\r\nCommand1.Caption=\"Exit\"\r\n[FormProva]\r\nCommand1.Caption=\"Quit\"\r\n");
    Form &other = fixture.loaded(sampleWindowDesign());
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.TranslateWindow(menu);
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Beenden");
    // Deutsch sorts before English, so the language in the setting is entry 0.
    QCOMPARE(checkedEntry(menu), 0);

    fixture.module.SwitchLanguage(menu, 1);

    QCOMPARE(checkedEntry(menu), 1);
    QCOMPARE(fixture.module.CurrentLanguageName(), "English");
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Exit");
    QCOMPARE(other.control("Command1")->caption(), "Quit");
    QCOMPARE(storedSetting(fixture), settingFile("English"));
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), "English");
}

void LanguageMenuTest::emptyOrMissingTextNeverRestoresTheDesignedOne_data()
{
    QTest::addColumn<QByteArray>("secondFile");
    QTest::newRow("empty text") << QByteArray("[FormMenu]\r\nCommand1.Caption=\"\"\r\n");
    QTest::newRow("missing key") << QByteArray("[FormMenu]\r\nCheck1.Caption=\"Sounds on\"\r\n");
    QTest::newRow("missing section") << QByteArray("[Strings]\r\n0001=\"Quit?\"\r\n");
}

// Switching from A to a B whose Exit text is empty, whose key is missing or whose [FormMenu] is
// missing leaves A's caption. The window is not reset to its designed text.
void LanguageMenuTest::emptyOrMissingTextNeverRestoresTheDesignedOne()
{
    QFETCH(QByteArray, secondFile);
    LanguageFixture fixture;
    fixture.write("A.lng", "[FormMenu]\r\nCommand1.Caption=\"Exit A\"\r\n");
    fixture.write("B.lng", secondFile);
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.SwitchLanguage(menu, 0);
    fixture.module.SwitchLanguage(menu, 1);
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Exit A");
}

// The indexed key mnuLanguage(0).Caption renames entry 0, while the key without an index is not
// used for it. The renamed caption then becomes the language name: choosing entry 0 stores
// Renamed, not A.
void LanguageMenuTest::translatedEntryNameBecomesTheLanguageName()
{
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("A"));
    fixture.write("A.lng", "[FormMenu]\r\nmnuLanguage(0).Caption=\"Renamed\"\r\nmnuLanguage.Caption=\"plain key\"\r\n");
    fixture.write("B.lng", "[FormMenu]\r\n");
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.TranslateWindow(menu);
    QCOMPARE(entryCaptions(menu), (QStringList{"Renamed", "B"}));

    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(fixture.module.CurrentLanguageName(), "Renamed");
    QCOMPARE(storedSetting(fixture), settingFile("Renamed"));
}

// The renamed caption ../x points one folder up. Switching to it must not read the outside x.lng,
// so Exit keeps Esci, and a restarted module reads no name from whatever was saved.
void LanguageMenuTest::entryRenamedToAPathNeverLeavesTheFolder()
{
    LanguageFixture fixture;
    QVERIFY(QDir(fixture.programDir.path()).mkdir("program"));
    fixture.services.folder = fixture.programFile("program");
    fixture.write("x.lng", "[FormMenu]\r\nCommand1.Caption=\"from outside\"\r\n");
    fixture.write("program/A.lng", "[FormMenu]\r\nmnuLanguage(0).Caption=\"../x\"\r\n");
    fixture.write("program/LangSetting.ini", settingFile("A"));
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    fixture.module.TranslateWindow(menu);

    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Esci");
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), QString());
}

void LanguageMenuTest::nameThatIsNotUtf8OpensItsOwnFile()
{
    LanguageFixture fixture;
    // "Français.lng" as a Windows system names it; Qt has no text path for it.
    const QByteArray name = QFile::encodeName(fixture.programDir.path())
        + "/Fran\xE7"
          "ais.lng";
    // The file is created from raw bytes with POSIX calls. O_EXCL fails if the name already
    // exists, so a valid descriptor also shows that the file is new.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(file >= 0);
    const QByteArray bytes = "[FormMenu]\r\nCommand1.Caption=\"Quitter\"\r\n";
    // The whole body must be written, or the section would be cut short.
    QCOMPARE(::write(file, bytes.constData(), bytes.size()), bytes.size());
    ::close(file);
    fixture.write("English.lng", "[FormMenu]\r\nCommand1.Caption=\"Exit\"\r\n");
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    QCOMPARE(entryCaptions(menu), (QStringList{"English", QString::fromUtf8("Français")}));

    // Français sorts after English, so it is entry 1.
    fixture.module.SwitchLanguage(menu, 1);
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Quitter");
    // After a restart, the saved name must lead TranslateWindow back to the same byte-named file.
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), QString::fromUtf8("Français"));
    Form &again = fixture.loaded(menuWindowDesign());
    restarted->TranslateWindow(again);
    QCOMPARE(again.control(names::menu::Exit)->caption(), "Quitter");
}

// Names holding a line feed, a carriage return or a tab are left out, while A and B around them
// are still listed.
void LanguageMenuTest::nameThatCannotBeOneLineIsNotOffered()
{
    LanguageFixture fixture;
    for (const char *name : {"A.lng", "Two\nlines.lng", "Carriage\rreturn.lng", "Tab\tbed.lng", "B.lng"})
        fixture.write(name, "[FormMenu]\r\n");
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    QCOMPARE(entryCaptions(menu), (QStringList{"A", "B"}));
}

// Names with edge blanks or quotes would change if the saved value were trimmed or unquoted when
// read back.
void LanguageMenuTest::nameReadsBackAsChosen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("blank at the end") << "Dansk ";
    QTest::newRow("blank at the start") << " Dansk";
    QTest::newRow("in quotes") << "\"Dansk\"";
    QTest::newRow("one quote") << "Dansk'";
}

// The decoy Dansk.lng carries another caption, so reading the wrong file after the restart shows
// up in the final check.
void LanguageMenuTest::nameReadsBackAsChosen()
{
    QFETCH(QString, language);
    LanguageFixture fixture;
    fixture.write(language + ".lng", "[FormMenu]\r\nCommand1.Caption=\"Afslut\"\r\n");
    fixture.write("Dansk.lng", "[FormMenu]\r\nCommand1.Caption=\"wrong file\"\r\n");
    Form &menu = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(menu);
    const int index = static_cast<int>(entryCaptions(menu).indexOf(language));
    QVERIFY(index >= 0);

    fixture.module.SwitchLanguage(menu, index);
    auto restarted = fixture.restartedModule();
    restarted->LoadLanguageSetting();
    QCOMPARE(restarted->CurrentLanguageName(), language);
    Form &again = fixture.loaded(menuWindowDesign());
    restarted->TranslateWindow(again);
    QCOMPARE(again.control(names::menu::Exit)->caption(), "Afslut");
}

// Fills 500 entries, far more than a 768-pixel screen holds, so the popup has to scroll. Each
// entry is wheeled into view and must then lie on screen and clear of the scroll arrows.
void LanguageMenuTest::everyEntryOfALongMenuCanBeReached()
{
    constexpr int Files = 500;
    LanguageFixture fixture;
    for (int k = 0; k < Files; ++k)
        fixture.write(QStringLiteral("Language %1.lng").arg(k, 3, 10, QLatin1Char('0')), "[FormMenu]\r\n");
    Form &window = fixture.loaded(menuWindowDesign());
    fixture.module.MLSFillMenuLanguages(window);
    QMenu *menu = window.control(names::menu::Languages)->action()->menu();
    const QRect screen = menu->screen()->geometry();
    QCOMPARE(screen.size(), QSize(1024, 768));  // as the test's platform is set up
    menu->popup(QPoint(0, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    // Where an entry can be pointed at: on the screen, clear of the arrows
    // that a scrolling menu shows at its ends.
    const int arrow = menu->style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, menu);
    // Returns -1 when the entry's centre lies in or above the top arrow band and 1 when it lies
    // below the bottom one. It returns 2 when the centre is clear of the arrows but off screen,
    // and 0 when the entry can be pointed at.
    auto place = [&](QAction *entry) {
        const QPoint centre = menu->actionGeometry(entry).center();
        if (!menu->rect().adjusted(0, arrow, 0, -arrow).contains(centre))
            return centre.y() < arrow ? -1 : 1;
        return screen.contains(menu->mapToGlobal(centre)) ? 0 : 2;
    };
    for (int k = 0; k < Files; ++k) {
        QAction *entry = window.control(Entries, k)->action();
        // The mouse wheel moves the menu on towards the entry.
        for (int turns = 0; turns < Files && std::abs(place(entry)) == 1; ++turns) {
            // One wheel notch is 120 units: positive scrolls toward an entry above, negative
            // toward one below. The loop ends once the entry is clear, or after Files turns, so a
            // menu that does not move can't hang the test.
            const QPoint inside = menu->rect().center();
            QWheelEvent wheel(inside, menu->mapToGlobal(inside), {}, {0, place(entry) < 0 ? 120 : -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(menu, &wheel);
        }
        // A result of 2, clear of the arrows but off screen, also fails here, and the message
        // names the entry.
        QVERIFY2(place(entry) == 0, qPrintable(entry->text()));
    }
    menu->hide();
}

QTEST_MAIN(LanguageMenuTest)
#include "LanguageMenuTest.moc"
