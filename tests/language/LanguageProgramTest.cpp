/*
 * Runs the installed program twice on one set of recording services. The first run starts in
 * Italian, picks English in the menu, and checks that the menu's captions and the quit question
 * change at once. The second run is built from a fresh edition and must start in English, so the
 * choice was stored where the next start reads it.
 */
#include "ShippedProgram.h"

#include "edition2/Edition2.h"
#include "shell/Main.h"
#include "shell/exercise/ExerciseNames.h"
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
    // Its program folder is given to the services, so both runs look in the same place.
    ShippedProgramFolders folders_;
};

void LanguageProgramTest::chosenLanguageShowsAtOnceAndAfterARestart()
{
    RecordingServices services;
    services.folder = folders_.program.path();
    RandomSource random;
    {
        // The block ends the first edition and program before the restart.
        edition2::Edition2 edition;
        Program program(edition, services, random);
        QVERIFY(Main(program, false));
        QCOMPARE(captionOf(program.startWindow(), names::start::Go), "Avvio");
        QVERIFY(openMenu(program));
        Form &menu = program.menuWindow();
        QVERIFY(languageEntry(menu, "Italiano")->isChecked());

        // Captions are read right after the click, without reopening the menu.
        emit languageEntry(menu, "English")->clicked();

        QCOMPARE(captionOf(program.menuWindow(), names::menu::Exit), "Exit");
        QCOMPARE(captionOf(program.menuWindow(), names::menu::Sounds), "Sounds on");
        QCOMPARE(captionOf(program.menuWindow(), names::menu::Languages), "Language");
        QVERIFY(languageEntry(menu, "English")->isChecked());
        QVERIFY(!languageEntry(menu, "Italiano")->isChecked());
        // Answering No keeps the program running; the recorded question is checked only for its
        // wording.
        services.answers = {MessageAnswer::No};
        emit menu.control(names::menu::Exit)->clicked();
        QCOMPARE(services.messages.back().text, "Do you want to quit the program?");
    }

    edition2::Edition2 restarted;
    Program program(restarted, services, random);
    QVERIFY(Main(program, false));
    QCOMPARE(captionOf(program.startWindow(), names::start::Go), "Start");
    QCOMPARE(captionOf(program.startWindow(), names::start::Labels, names::start::DateIndex), "01 September 2003");
    QVERIFY(openMenu(program));
    QVERIFY(languageEntry(program.menuWindow(), "English")->isChecked());
    Form &exercise = program.exerciseWindow(1);
    program.passTo(exercise, program.menuWindow());
    QCOMPARE(captionOf(program.exerciseWindow(1), names::exercise::GoOn), "next");
    QCOMPARE(captionOf(program.exerciseWindow(1), names::exercise::Reset), "Reset score         ");
}

QTEST_MAIN(LanguageProgramTest)
#include "LanguageProgramTest.moc"
