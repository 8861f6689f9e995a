// Long runs of both programs in-process (offscreen), driven through their
// controls: 10,000 questions answered, and 1,000 open/close cycles of each
// kind of window. Every answer must be scored, and memory must not grow
// once each window has been open once. Leaks show up under the asan preset,
// where LeakSanitizer checks the whole run at exit.
#include "bench/support/DrivenProgram.h"
#include "bench/support/Figures.h"

#include "AddressSanitizer.h"

#include <QtTest>

#include <functional>
#include <random>

using namespace zorbatel;
using zorbatel::bench::DrivenProgram;
using zorbatel::testing::UnderAddressSanitizer;

namespace {

// Under AddressSanitizer a tenth of the run is enough to show a leak, and
// resident memory means nothing: its quarantine holds freed blocks.
constexpr int Scale = UnderAddressSanitizer ? 10 : 1;
constexpr int Questions = 10000 / Scale;
constexpr int Cycles = 1000 / Scale;
constexpr int WarmUpCycles = 300 / Scale;
constexpr double AllowedGrowthMiB = 2;
constexpr int QuestionsPerLesson = 40;

// One count summed over the ten exercise windows.
int sumOfCounts(const DrivenProgram &driven, std::int16_t (Scoreboard::*count)() const)
{
    int sum = 0;
    for (int n = 1; n <= 10; ++n)
        sum += (driven.exercise(n).scoreboard().*count)();
    return sum;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    // Runs `cycle` `Cycles` times after warm-up runs that fill what Qt
    // caches (styled button pictures, fonts); the growth of resident memory
    // over the measured runs, MiB.
    static double growthOver(DrivenProgram &driven, const std::function<void(int)> &cycle)
    {
        for (int i = 0; i < WarmUpCycles; ++i)
            cycle(i);
        driven.forgetRecords();
        const double before = bench::residentMiB();
        for (int i = 0; i < Cycles; ++i) {
            cycle(i);
            driven.forgetRecords();
        }
        return bench::residentMiB() - before;
    }

    static void expectNoGrowth(const char *what, double growthMiB)
    {
        if (UnderAddressSanitizer)
            return;
        qInfo("%s: resident memory grew %.3f MiB", what, growthMiB);
        QVERIFY2(growthMiB < AllowedGrowthMiB, what);
    }

private Q_SLOTS:
    void initTestCase_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("zorbatel") << static_cast<int>(Edition::One);
        QTest::newRow("zorbatel2") << static_cast<int>(Edition::Two);
    }

    // Lessons as a child goes through them: an exercise from the menu, some
    // wrong answers, the right ones, "avanti" on to the next exercise when
    // the counts allow, back to the menu now and then.
    void everyAnswerIsScored()
    {
        QFETCH_GLOBAL(int, edition);
        DrivenProgram driven(static_cast<Edition>(edition), QStringLiteral(ZORBATEL_PROGRAM_DIR));
        DrivenProgram::click(driven.start(), QStringLiteral("BottoneAvvio"));
        std::mt19937 choices(20030901);
        int questions = 0, answeredRight = 0, answeredWrong = 0;
        double startMiB = 0;
        while (questions < Questions) {
            ExerciseWindow *window = &driven.openFromMenu(std::uniform_int_distribution(1, 10)(choices));
            for (int q = 0; q < QuestionsPerLesson && questions < Questions; ++q, ++questions) {
                if (std::bernoulli_distribution(0.25)(choices)) {
                    DrivenProgram::answerWrong(*window);
                    ++answeredWrong;
                }
                answeredRight += DrivenProgram::answerRight(*window);
                DrivenProgram::goOn(*window);
                window = driven.openExercise();
                QVERIFY(window);
                DrivenProgram::settle();
                driven.forgetRecords();
            }
            DrivenProgram::returnToMenu(*window);
            DrivenProgram::settle();
            // The first tenth of the run warms up what Qt caches.
            if (startMiB == 0 && questions >= Questions / 10)
                startMiB = bench::residentMiB();
        }
        QCOMPARE(sumOfCounts(driven, &Scoreboard::correct), answeredRight);
        QCOMPARE(sumOfCounts(driven, &Scoreboard::wrong), answeredWrong);
        expectNoGrowth("questions", bench::residentMiB() - startMiB);
    }

    void shellWindowCycles_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("start window") << false;
        QTest::newRow("menu window") << true;
    }

    void shellWindowCycles()
    {
        QFETCH_GLOBAL(int, edition);
        QFETCH(bool, menu);
        DrivenProgram driven(static_cast<Edition>(edition), QStringLiteral(ZORBATEL_PROGRAM_DIR));
        if (menu)
            DrivenProgram::click(driven.start(), QStringLiteral("BottoneAvvio"));
        Form &window = menu ? driven.menu() : driven.start();
        expectNoGrowth(qPrintable(window.name()), growthOver(driven, [&window](int) {
                           window.close();
                           DrivenProgram::settle();
                           window.show();
                       }));
        QVERIFY(window.isLoaded());
    }

    void exerciseWindowCycles_data()
    {
        QTest::addColumn<int>("firstExercise");
        QTest::newRow("answer-button windows") << 1;
        QTest::newRow("drag-and-drop windows") << 6;
    }

    // From the menu to each exercise of the kind in turn and back.
    void exerciseWindowCycles()
    {
        QFETCH_GLOBAL(int, edition);
        QFETCH(int, firstExercise);
        DrivenProgram driven(static_cast<Edition>(edition), QStringLiteral(ZORBATEL_PROGRAM_DIR));
        DrivenProgram::click(driven.start(), QStringLiteral("BottoneAvvio"));
        expectNoGrowth("exercise windows", growthOver(driven, [&driven, firstExercise](int i) {
                           DrivenProgram::returnToMenu(driven.openFromMenu(firstExercise + i % 5));
                           DrivenProgram::settle();
                       }));
        QVERIFY(driven.menu().isLoaded());
        QVERIFY(!driven.openExercise());
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
