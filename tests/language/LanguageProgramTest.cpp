#include "ShippedProgram.h"

#include "edition2/Edition2.h"
#include "shell/Main.h"
#include "tests/support/RecordingServices.h"

#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

// zorbatel2 as installed, with its shipped translation files.
class LanguageProgramTest : public QObject {
    Q_OBJECT
private slots:
    void chosenLanguageShowsAtOnceAndAfterARestart();

private:
    ShippedProgramFolders folders_;
};

void LanguageProgramTest::chosenLanguageShowsAtOnceAndAfterARestart()
{
    RecordingServices services;
    services.folder = folders_.program.path();
    RandomSource random;
    {
        edition2::Edition2 edition(services, random);
        Program &program = edition.program();
        QVERIFY(Main(program, false));
        QCOMPARE(captionOf(program, "FormAvvio", "BottoneAvvio"), "Avvio");
        QVERIFY(openMenu(program));
        Form &menu = *program.form("FormMenu");
        QVERIFY(languageEntry(menu, "Italiano")->isChecked());

        menu.controlClicked(*languageEntry(menu, "English"));

        QCOMPARE(captionOf(program, "FormMenu", "Command1"), "Exit");
        QCOMPARE(captionOf(program, "FormMenu", "Check1"), "Sounds on");
        QCOMPARE(captionOf(program, "FormMenu", "mnuLanguages"), "Language");
        QVERIFY(languageEntry(menu, "English")->isChecked());
        QVERIFY(!languageEntry(menu, "Italiano")->isChecked());
        services.answers = {MessageAnswer::No};
        menu.controlClicked(*menu.control("Command1"));
        QCOMPARE(services.messages.back().text, "Do you want to quit the program?");
    }

    edition2::Edition2 restarted(services, random);
    Program &program = restarted.program();
    QVERIFY(Main(program, false));
    QCOMPARE(captionOf(program, "FormAvvio", "BottoneAvvio"), "Start");
    QCOMPARE(captionOf(program, "FormAvvio", "Label2", 2), "01 September 2003");
    QVERIFY(openMenu(program));
    QVERIFY(languageEntry(*program.form("FormMenu"), "English")->isChecked());
    Form &exercise = program.exerciseWindow(1);
    program.passTo(exercise, *program.form("FormMenu"));
    QCOMPARE(captionOf(program, "FormZorbatel1", "Command2"), "next");
    QCOMPARE(captionOf(program, "FormZorbatel1", "MenuAzzera"), "Reset score         ");
}

QTEST_MAIN(LanguageProgramTest)
#include "LanguageProgramTest.moc"
