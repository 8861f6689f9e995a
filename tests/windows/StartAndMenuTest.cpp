// The start and menu windows of both editions, as a child meets them: the
// program starts at the start window, its button opens the menu, the
// menu's buttons open their exercise and its exit asks first.

#include "tests/support/ProgramFixture.h"

#include "shell/Main.h"

#include <QStandardPaths>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;
using V = ScriptedValues;

// A Qt Test case. Each slot with a _data partner runs once per row that partner adds.
class StartAndMenuTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's test mode sends standard paths to test-only locations, so runs don't touch the user's
    // real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Edition 1 does not look for another copy (edition 2's second start:
    // tst_program, second_start.sh).
    void startsAtTheStartWindow_data()
    {
        // Three rows: edition 1 with and without another copy running, and edition 2 alone.
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("anotherCopyRuns");
        QTest::newRow("edition 1 alone") << 1 << false;
        QTest::newRow("edition 1 beside another copy") << 1 << true;
        QTest::newRow("edition 2 alone") << 2 << false;
    }
    void startsAtTheStartWindow()
    {
        QFETCH(int, edition);
        QFETCH(bool, anotherCopyRuns);
        F f(edition);
        // The queued value 5 is what the last check expects as the start window's back colour.
        f.values.queue({V::colour(5)});

        // Edition 1 must start even when another copy is running.
        QVERIFY(Main(f.program, anotherCopyRuns));

        // Only the start window is loaded, and it fills the screen.
        QCOMPARE(f.loadedWindows(), QStringList{names::StartWindow});
        QCOMPARE(f.startWindow().window()->geometry(), f.screen());
        QCOMPARE(f.startWindow().backColor(), F::paletteColour(5));
    }

    // The shared rows must add the "edition" column that QFETCH reads below.
    void startButtonOpensTheMenu_data() { F::addEditionRows(); }
    void startButtonOpensTheMenu()
    {
        QFETCH(int, edition);
        F f(edition);
        Main(f.program, false);

        // After the click the menu is the only loaded window, so the start window has gone.
        F::click(f.startWindow(), names::start::Go);

        QCOMPARE(f.loadedWindows(), QStringList{names::MenuWindow});
        QCOMPARE(f.menu().window()->geometry(), f.screen());
    }

    void menuButtonsOpenTheirExercise_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        // This makes 20 rows, 10 per edition, named after each button. ExerciseButtons needs at
        // least 10 entries, since exercise n uses entry n - 1.
        for (int edition : {1, 2})
            for (int n = 1; n <= 10; ++n)
                QTest::addRow("edition %d, %s", edition, qPrintable(names::menu::ExerciseButtons.at(n - 1)))
                    << edition << n;
    }
    void menuButtonsOpenTheirExercise()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        F f(edition);
        f.menu().show();
        const QString &button = names::menu::ExerciseButtons.at(static_cast<size_t>(exercise - 1));
        // Exercise 7's button must read "ZORBATEL 7".
        QCOMPARE(F::caption(f.menu(), button), QStringLiteral("ZORBATEL %1").arg(exercise));

        f.openFromMenu(exercise);

        // Opening an exercise leaves only that exercise's window loaded.
        QCOMPARE(f.loadedWindows(), QStringList{names::exerciseWindow(exercise)});
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("title");
        // Four rows, each answer for each edition. Only the message title differs between
        // editions.
        for (bool yes : {true, false}) {
            QTest::addRow("edition 1, %s", yes ? "yes" : "no") << 1 << yes << QStringLiteral("Zorbatel");
            QTest::addRow("edition 2, %s", yes ? "yes" : "no") << 2 << yes << QStringLiteral("Zorbatel - intersezione");
        }
    }
    void exitAsksFirst()
    {
        QFETCH(int, edition);
        QFETCH(bool, yes);
        QFETCH(QString, title);
        F f(edition);
        f.menu().show();
        f.forgetRecords();  // edition 2's notice that it found no language
        // Saved so a No answer can be shown to leave the menu as it was.
        const QColor colour = f.menu().backColor();
        // The answer is set before the click, because the question is asked during it.
        f.services.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};

        F::click(f.menu(), names::menu::Exit);

        // Exactly one message must be recorded: the exit question.
        QCOMPARE(f.services.messages.size(), size_t(1));
        const Message &asked = f.services.messages.front();
        QCOMPARE(asked.text, QStringLiteral("Vuoi uscire dal programma?"));
        QCOMPARE(asked.title, title);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.icon, MessageIcon::Question);
        // The program ends once on Yes and never on No.
        QCOMPARE(f.services.ended, yes ? 1 : 0);
        if (!yes) {
            QCOMPARE(f.loadedWindows(), QStringList{names::MenuWindow});
            QCOMPARE(f.menu().backColor(), colour);
        }
    }
};

// QTEST_MAIN supplies main. The moc include is needed because a Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(StartAndMenuTest)
#include "StartAndMenuTest.moc"
