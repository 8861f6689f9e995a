// Long runs of both programs in-process (offscreen), driven through their
// controls: 10,000 questions answered, and 1,000 open/close cycles of each
// kind of window. Every answer must be scored, and memory must not grow
// once each window has been open once. Leaks show up under the asan preset,
// where LeakSanitizer checks the whole run at exit.
#include "bench/support/Figures.h"
#include "shell/Main.h"
#include "tests/support/ProgramFixture.h"

#include "AddressSanitizer.h"

#include <QtTest>

#include <functional>
#include <random>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;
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

// The counts of the ten exercise windows summed, as each shows them when it
// opens again.
ProgramFixture::Counts sumOfCounts(ProgramFixture &driven)
{
    int right = 0, wrong = 0;
    for (int n = 1; n <= 10; ++n) {
        Form &window = driven.showWindow(n);
        right += ProgramFixture::score(window).correct();
        wrong += ProgramFixture::score(window).wrong();
        window.close();
    }
    return {right, wrong};
}

// The program started from its entry routine, with the sounds and
// translations it is built with.
void start(ProgramFixture &driven)
{
    driven.services.folder = QStringLiteral(ZORBATEL_PROGRAM_DIR);
    Main(driven.program, false);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    // Runs `cycle` `Cycles` times after warm-up runs that fill what Qt
    // caches (styled button pictures, fonts); the growth of resident memory
    // over the measured runs, MiB.
    static double growthOver(ProgramFixture &driven, const std::function<void(int)> &cycle)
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
        QTest::newRow("zorbatel") << 1;
        QTest::newRow("zorbatel2") << 2;
    }

    // Lessons as a child goes through them: an exercise from the menu, some
    // wrong answers, the right ones, "avanti" on to the next exercise when
    // the counts allow, back to the menu now and then.
    void everyAnswerIsScored()
    {
        QFETCH_GLOBAL(int, edition);
        ProgramFixture driven(edition);
        start(driven);
        ProgramFixture::click(driven.startWindow(), names::start::Go);
        std::mt19937 choices(20030901);
        int questions = 0, answeredRight = 0, answeredWrong = 0;
        double startMiB = 0;
        while (questions < Questions) {
            Form *window = &driven.openFromMenu(std::uniform_int_distribution(1, 10)(choices));
            for (int q = 0; q < QuestionsPerLesson && questions < Questions; ++q, ++questions) {
                if (std::bernoulli_distribution(0.25)(choices)) {
                    driven.answerWrong(*window);
                    ++answeredWrong;
                }
                answeredRight += driven.answerRight(*window);
                ProgramFixture::goOn(*window);
                window = driven.openExercise();
                QVERIFY(window);
                ProgramFixture::settle();
                driven.forgetRecords();
            }
            ProgramFixture::returnToMenu(*window);
            ProgramFixture::settle();
            // The first tenth of the run warms up what Qt caches.
            if (startMiB == 0 && questions >= Questions / 10)
                startMiB = bench::residentMiB();
        }
        const double grown = bench::residentMiB() - startMiB;
        const ProgramFixture::Counts counts = sumOfCounts(driven);
        QCOMPARE(counts.correct(), answeredRight);
        QCOMPARE(counts.wrong(), answeredWrong);
        expectNoGrowth("questions", grown);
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
        ProgramFixture driven(edition);
        start(driven);
        if (menu)
            ProgramFixture::click(driven.startWindow(), names::start::Go);
        Form &window = menu ? driven.menu() : driven.startWindow();
        expectNoGrowth(qPrintable(window.name()), growthOver(driven, [&window](int) {
                           window.close();
                           ProgramFixture::settle();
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
        ProgramFixture driven(edition);
        start(driven);
        ProgramFixture::click(driven.startWindow(), names::start::Go);
        expectNoGrowth("exercise windows", growthOver(driven, [&driven, firstExercise](int i) {
                           ProgramFixture::returnToMenu(driven.openFromMenu(firstExercise + i % 5));
                           ProgramFixture::settle();
                       }));
        QVERIFY(driven.menu().isLoaded());
        QVERIFY(!driven.openExercise());
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
