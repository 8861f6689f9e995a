/*
 * Unit tests for the core rules, run without any window. They cover the progression check that
 * decides when an exercise opens the next, the draws of RandomSource, the saturating Scoreboard
 * and its labels, and the question state of AnswerQuestion and DragQuestion. Draws are made
 * predictable by building RandomSource from a function: scripted plays a fixed list, and valueFor
 * gives the value in the middle of a slot's share of [0, 1). answerRules builds four regions of
 * five slots, the layout that the region, answer and drag tests count on.
 */
#include "core/AnswerQuestion.h"
#include "core/DragQuestion.h"
#include "core/ProgressionRule.h"
#include "core/RandomSource.h"
#include "core/Scoreboard.h"

#include <QtTest>

#include <deque>

using namespace zorbatel;

namespace {
// A generator that plays back the given values, then repeats the last.
RandomSource scripted(std::deque<float> values)
{
    // Held by a shared pointer, so every copy of the lambda pops the same queue.
    auto queue = std::make_shared<std::deque<float>>(std::move(values));
    return RandomSource([queue] {
        const float v = queue->front();
        // The last value is never popped, so a script that has run out keeps returning it.
        if (queue->size() > 1)
            queue->pop_front();
        return v;
    });
}

constexpr float AlmostOne = 0.99999994f;  // the largest float below 1

// Example: slot 12 of 20 gives (11 + 0.5) / 20 = 0.575, the middle of [0.55, 0.6).
float valueFor(int slot, int n) { return (slot - 1 + 0.5f) / n; }

// With no excluded region, every region can be asked; 4 regions of 5 make slots 1 to 20.
ExerciseRules answerRules(std::optional<RegionCode> excluded = {})
{
    ExerciseRules spec;
    spec.kind = ExerciseKind::AnswerButtons;
    spec.regionCount = 4;
    spec.slotsPerRegion = 5;
    spec.excludedRegion = excluded;
    return spec;
}
}  // namespace

class RulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void progression_data()
    {
        // Each row gives right and wrong counts and whether CheckProgression opens the next
        // exercise. d in the names is right minus wrong: 12/2 (d 10) opens but 11/2 (d 9) does
        // not; 16/3 and 17/4 (d 13) open but 15/3 (d 12) does not; 26/6 (d 20) opens but 25/6 does
        // not. Seven wrong never opens, even with 32767 right.
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("opens");
        QTest::newRow("10/0 first test") << 10 << 0 << true;
        QTest::newRow("9/0 one short") << 9 << 0 << false;
        QTest::newRow("11/2 d=9") << 11 << 2 << false;
        QTest::newRow("12/2 d=10") << 12 << 2 << true;
        QTest::newRow("16/3 second test") << 16 << 3 << true;
        QTest::newRow("15/3 d=12") << 15 << 3 << false;
        QTest::newRow("17/4 second test edge") << 17 << 4 << true;
        QTest::newRow("26/6 third test only") << 26 << 6 << true;
        QTest::newRow("25/6 d=19") << 25 << 6 << false;
        QTest::newRow("40/7 never with 7 wrong") << 40 << 7 << false;
        QTest::newRow("32767/7 never with 7 wrong") << 32767 << 7 << false;
        QTest::newRow("0/0") << 0 << 0 << false;
    }
    void progression()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(bool, opens);
        // The counts go in as 16-bit values, the same type that Scoreboard's counts return.
        QCOMPARE(CheckProgression(static_cast<std::int16_t>(correct), static_cast<std::int16_t>(wrong)), opens);
    }

    void drawsStayInRange_data()
    {
        // 0 gives the lowest result of each draw, and the largest float below 1 gives the highest
        // (20 and 3, never 21 or 4); 0.5 gives 11 of 1 to 20 and 2 of 0 to 3.
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("oneTo20");
        QTest::addColumn<int>("zeroTo3");
        QTest::newRow("zero") << 0.0f << 1 << 0;
        QTest::newRow("largest below one") << AlmostOne << 20 << 3;
        QTest::newRow("middle") << 0.5f << 11 << 2;
    }
    void drawsStayInRange()
    {
        QFETCH(float, value);
        QFETCH(int, oneTo20);
        QFETCH(int, zeroTo3);
        // A function that returns one fixed value makes every draw use it.
        RandomSource random([value] { return value; });
        QCOMPARE(random.drawOneTo(20), oneTo20);
        QCOMPARE(random.drawZeroTo(4), zeroTo3);
    }

    // 20000 draws over 20 slots give each slot about 1000; the check allows 701 to 1299, a wide
    // band around that figure.
    void realGeneratorCoversWholeRange()
    {
        RandomSource random;
        // Sized 21 so that slots index it directly; entry 0 stays unused.
        std::array<int, 21> seen{};
        for (int i = 0; i < 20000; ++i) {
            const float v = random.next();
            QVERIFY(v >= 0.0f && v < 1.0f);
            const int slot = random.drawOneTo(20);
            QVERIFY(slot >= 1 && slot <= 20);
            ++seen[slot];
        }
        for (int slot = 1; slot <= 20; ++slot)
            QVERIFY2(seen[slot] > 700 && seen[slot] < 1300, qPrintable(QString::number(slot)));
    }

    void excludingDrawRepeatsUntilOutsideRange()
    {
        // 12 and 15 lie in the excluded block, 3 does not.
        RandomSource random = scripted({valueFor(12, 20), valueFor(15, 20), valueFor(3, 20)});
        // 15 being refused shows that the excluded block includes its upper end; 3 is the first
        // value accepted.
        QCOMPARE(random.drawOneToExcluding(20, 11, 15), 3);
        RandomSource codes = scripted({0.3f, 0.3f, 0.9f});  // codes 1, 1, 3
        // Both draws of code 1 are refused as the excluded code, so the third draw, 3, is
        // returned.
        QCOMPARE(codes.drawZeroToExcluding(4, 1), 3);
    }

    void scoreboardLabels()
    {
        // answerLabel puts a space before the number and plainLabel does not; the windows show "
        // 1" after an answer and "0" after a reset.
        QCOMPARE(Scoreboard::answerLabel(7), std::string(" 7"));
        QCOMPARE(Scoreboard::plainLabel(7), std::string("7"));
        QCOMPARE(Scoreboard::plainLabel(0), std::string("0"));
        QCOMPARE(Scoreboard::answerLabel(32767), std::string(" 32767"));
    }

    void scoreboardStopsAtTheTopInsteadOfWrapping()
    {
        Scoreboard score;
        // 32770 rounds run past the 16-bit maximum of 32767; both counts must stop there rather
        // than wrap to negative, and reset brings both back to zero.
        for (int i = 0; i < 32770; ++i) {
            score.addRight();
            score.addWrong();
        }
        QCOMPARE(score.correct(), std::int16_t(32767));
        QCOMPARE(score.wrong(), std::int16_t(32767));
        score.reset();
        QCOMPARE(score.correct(), std::int16_t(0));
        QCOMPARE(score.wrong(), std::int16_t(0));
    }

    void answerQuestionStates()
    {
        const ExerciseRules spec = answerRules();
        // Slot 16 falls in the fourth block of five, region code 3, so answer 3 is right and 0 and
        // 2 are wrong.
        RandomSource random = scripted({valueFor(16, 20)});
        AnswerQuestion question(spec);
        QCOMPARE(question.answer(3), AnswerQuestion::Outcome::Ignored);  // nothing asked yet
        QCOMPARE(question.newQuestion(random), 16);
        // A wrong answer leaves the question in Asking, so it can still be answered right.
        QCOMPARE(question.answer(0), AnswerQuestion::Outcome::Wrong);
        QCOMPARE(question.answer(2), AnswerQuestion::Outcome::Wrong);
        QCOMPARE(question.state(), AnswerQuestion::State::Asking);
        QCOMPARE(question.answer(3), AnswerQuestion::Outcome::Right);
        QCOMPARE(question.state(), AnswerQuestion::State::Answered);
        // An answered question cannot be scored twice.
        QCOMPARE(question.answer(3), AnswerQuestion::Outcome::Ignored);
        QCOMPARE(question.answer(0), AnswerQuestion::Outcome::Ignored);
    }

    void answerRegionsFollowSlotBlocks_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("perRegion");
        QTest::addColumn<int>("region");
        // Each row checks zero-based blocks of perRegion slots: 5 is the last slot of block 0 and
        // 6 the first of block 1 when blocks are five long; with blocks of fifteen, 15 is still in
        // block 0 and 16 begins block 1.
        QTest::newRow("5 outside") << 5 << 5 << 0;
        QTest::newRow("6 red") << 6 << 5 << 1;
        QTest::newRow("15 blue") << 15 << 5 << 2;
        QTest::newRow("16 both") << 16 << 5 << 3;
        QTest::newRow("edition 1: 15 inside") << 15 << 15 << 0;
        QTest::newRow("edition 1: 16 outside") << 16 << 15 << 1;
    }
    void answerRegionsFollowSlotBlocks()
    {
        QFETCH(int, slot);
        QFETCH(int, perRegion);
        QFETCH(int, region);
        QCOMPARE(int(regionOfSlot(slot, perRegion)), region);
    }

    void excludedRegionIsNeverAsked()
    {
        // InsideBlue is block 2, slots 11 to 15, so none of 3000 draws from the real generator may
        // land there.
        const ExerciseRules spec = answerRules(edition2::InsideBlue);
        RandomSource random;
        AnswerQuestion question(spec);
        for (int i = 0; i < 3000; ++i) {
            const int slot = question.newQuestion(random);
            QVERIFY2(slot < 11 || slot > 15, qPrintable(QString::number(slot)));
        }
    }

    void dragQuestionRows()
    {
        ExerciseRules spec = answerRules();
        spec.kind = ExerciseKind::DragAndDrop;
        // Rows get codes 0, 1, 2, 3, 3.
        RandomSource random = scripted({0.1f, 0.3f, 0.6f, 0.8f, 0.9f});
        DragQuestion question(spec);
        question.newQuestion(random);
        // Each row's slot lies in the block of its code: 1 in 1 to 5, 7 in 6 to 10, 13 in 11 to
        // 15, and 19 and 20 both in 16 to 20 for the two rows of code 3.
        QCOMPARE(question.rowSlot(1), 1);
        QCOMPARE(question.rowSlot(2), 7);
        QCOMPARE(question.rowSlot(3), 13);
        QCOMPARE(question.rowSlot(4), 19);
        QCOMPARE(question.rowSlot(5), 20);
        // Dropping row 2 on region 0 is wrong both times and leaves the row open; region 1, its
        // code, is right and finishes the row.
        QCOMPARE(question.drop(2, 0), DragQuestion::Outcome::Wrong);
        QCOMPARE(question.drop(2, 0), DragQuestion::Outcome::Wrong);
        QCOMPARE(question.drop(2, 1), DragQuestion::Outcome::Right);
        QCOMPARE(question.drop(2, 1), DragQuestion::Outcome::Ignored);  // finished row
        QCOMPARE(question.drop(6, 1), DragQuestion::Outcome::Ignored);  // no such row
        // Rows 1, 3 and 4 are dropped on their own regions; while row 5 is still open,
        // allRowsRight stays false.
        for (int row : {1, 3, 4}) {
            QCOMPARE(question.drop(row, question.rowRegion(row)), DragQuestion::Outcome::Right);
            QVERIFY(!question.allRowsRight());
        }
        QCOMPARE(question.drop(5, 3), DragQuestion::Outcome::Right);
        QVERIFY(question.allRowsRight());
        // The script is down to its last value, 0.9, which every further draw repeats.
        question.newQuestion(random);
        QCOMPARE(question.rowsDone(), 0);
        QVERIFY(!question.rowDone(2));
    }
};

// No application object is made; none of these tests uses a widget.
QTEST_APPLESS_MAIN(RulesTest)
#include "tst_rules.moc"
