// The drag-and-drop windows (exercises 6 to 10) of both editions: five rows
// per question, drops as the drop boxes hand them to their window. Edition 1
// has two symbols (inside, outside), edition 2 four. The real mouse drag is
// left to the end-to-end tests.

#include "tests/support/ProgramFixture.h"

#include <QSet>
#include <QStandardPaths>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;
using V = ScriptedValues;

namespace {

// Each drag-and-drop question has five rows. Row numbers run from 1 to Rows in the slot and box
// lookups below.
constexpr int Rows = 5;

// A question with every region in it, by row.
QList<int> everyRegion(int edition) { return edition == 1 ? QList<int>{0, 1, 0, 1, 1} : QList<int>{0, 1, 2, 3, 1}; }

// Exercise 6, asking that question.
Form &openEveryRegion(F &f) { return f.open(6, f.rows(everyRegion(f.edition()))); }

// The slots that show rows of these region codes.
QList<int> slotsOf(const QList<int> &codes)
{
    // A row's slot is 5 * code + row; e.g. row 3 with code 2 is slot 13. The list is sorted so it
    // can be compared directly with visibleSlots as a list.
    QList<int> shown;
    for (int row = 1; row <= Rows; ++row)
        shown << 5 * codes[row - 1] + row;
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Gives the next code around the regions, which is never the code itself: 0 and 1 swap in edition
// 1, and code 3 wraps to 0 in edition 2.
int wrongFor(const F &f, int code) { return (code + 1) % f.regionCount(); }

}  // namespace

class DragDropWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps QStandardPaths away from the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void newQuestionShowsEachRowItemOnce_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<int>>("codes");
        // The rows cover mixed codes, one code only, and, in edition 2, every region and all rows
        // alike.
        QTest::newRow("edition 1, exercise 6, mixed") << 1 << 6 << QList<int>{0, 1, 0, 1, 1};
        QTest::newRow("edition 1, exercise 7, all inside") << 1 << 7 << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("edition 1, exercise 8, all outside") << 1 << 8 << QList<int>{1, 1, 1, 1, 1};
        QTest::newRow("edition 1, exercise 9") << 1 << 9 << QList<int>{1, 0, 0, 1, 0};
        QTest::newRow("edition 1, exercise 10") << 1 << 10 << QList<int>{0, 1, 1, 0, 1};
        QTest::newRow("edition 2, exercise 6, every region") << 2 << 6 << QList<int>{0, 1, 2, 3, 0};
        QTest::newRow("edition 2, exercise 7") << 2 << 7 << QList<int>{3, 1, 0, 3, 1};
        QTest::newRow("edition 2, exercise 8") << 2 << 8 << QList<int>{2, 0, 3, 2, 0};
        QTest::newRow("edition 2, exercise 9, all rows alike") << 2 << 9 << QList<int>{2, 2, 2, 2, 2};
        QTest::newRow("edition 2, exercise 10") << 2 << 10 << QList<int>{3, 2, 1, 0, 3};
    }
    void newQuestionShowsEachRowItemOnce()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        QFETCH(QList<int>, codes);
        F f(edition);
        Form &form = f.open(exercise, f.rows(codes));

        QCOMPARE(f.visibleSlots(form), slotsOf(codes));
        QCOMPARE(f.rowCodes(form), codes);
        // For each row, the row's item picture must be non-empty and the same as the picture in
        // slot 5 * code + row.
        for (int row = 1; row <= Rows; ++row) {
            const QString item = F::control(form, names::exercise::RowItems, row).picture();
            QVERIFY(!item.isEmpty());
            QCOMPARE(F::control(form, names::exercise::Slots, 5 * codes[row - 1] + row).picture(), item);
        }
        QVERIFY(f.boxesEmptyAndOpen(form));
        QVERIFY(!F::enabled(form, names::exercise::GoOn));
        QVERIFY(f.facesAsDesigned(form));
        QCOMPARE(f.countCaptions(form), (QStringList{"0", "0"}));
        QVERIFY(f.services.sounds.isEmpty());
        QCOMPARE(form.window()->geometry(), f.screen());
    }

    // Question after question, each row shows one item, in time of every
    // region the exercise asks about and of no other.
    void rowsDrawOnlyTheAskedRegions_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        // Each row sets which region code must never be drawn in any row.
        QTest::addColumn<int>("excluded");  // a region code, -1 for none
        QTest::newRow("edition 1, exercise 10 draws both") << 1 << 10 << -1;
        QTest::newRow("edition 2, exercise 6 draws all") << 2 << 6 << -1;
        QTest::newRow("edition 2, exercise 7 never inside blue only") << 2 << 7 << 2;
        QTest::newRow("edition 2, exercise 8 never inside red only") << 2 << 8 << 1;
    }
    void rowsDrawOnlyTheAskedRegions()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        QFETCH(int, excluded);
        F f(edition);
        QSet<int> allowed;
        for (int code = 0; code < f.regionCount(); ++code)
            if (code != excluded)
                allowed.insert(code);

        Form &form = f.open(exercise);
        // One set per row, so every row on its own must show each allowed code.
        std::array<QSet<int>, Rows> seen;
        // 150 questions give every row time to draw each allowed code. The reset keeps the
        // exercise from moving on.
        for (int question = 0; question < 150; ++question) {
            const QList<int> codes = f.rowCodes(form);
            QCOMPARE(codes.size(), Rows);
            for (int row = 0; row < Rows; ++row) {
                QVERIFY2(allowed.contains(codes[row]), qPrintable(QStringLiteral("row %1").arg(row + 1)));
                seen[row].insert(codes[row]);
            }
            // answerRight must fill all five rows, and only then does "avanti" open.
            QCOMPARE(f.answerRight(form), Rows);
            QVERIFY(F::enabled(form, names::exercise::GoOn));
            F::click(form, names::exercise::Reset);  // stay in this exercise
            F::goOn(form);
        }
        // No drop by answerRight was ever judged wrong.
        QCOMPARE(f.score(form).wrong(), 0);
        for (const QSet<int> &codes : seen)
            QCOMPARE(codes, allowed);
    }

    // The wrong symbol twice, then the right one.
    void dropsAreJudgedByRow_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("row");
        for (int edition : {1, 2})
            for (int row = 1; row <= Rows; ++row)
                QTest::addRow("edition %d, row %d", edition, row) << edition << row;
    }
    void dropsAreJudgedByRow()
    {
        QFETCH(int, edition);
        QFETCH(int, row);
        F f(edition);
        const QList<int> codes = everyRegion(edition);
        const int right = codes[row - 1];
        Form &form = openEveryRegion(f);

        // Drops the same wrong symbol twice on one row. Each drop counts as wrong and plays a
        // failure sound, and every box stays empty and open.
        for (int drop = 0; drop < 2; ++drop)
            F::drop(F::box(form, row), f.symbol(form, wrongFor(f, right)));

        QCOMPARE(f.score(form).wrong(), 2);
        QCOMPARE(f.countCaptions(form), (QStringList{"0", " 2"}));
        QVERIFY(f.frowning(form));
        QCOMPARE(f.services.sounds, QStringList(2, f.failureSound()));
        QVERIFY(f.boxesEmptyAndOpen(form));

        // Queues the value that picks the success sound, so successSound(2) is expected.
        f.values.queue({V::sound(2)});
        F::drop(F::box(form, row), f.symbol(form, right));

        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.score(form).wrong(), 2);
        QCOMPARE(f.countCaptions(form), (QStringList{" 1", " 2"}));
        QVERIFY(f.smiling(form));
        QCOMPARE(f.services.sounds, (QStringList{f.failureSound(), f.failureSound(), f.successSound(2)}));
        // Checks the picture is non-empty first, so the box comparison cannot pass on two empty
        // pictures.
        QVERIFY(!f.symbol(form, right).picture().isEmpty());
        QCOMPARE(F::box(form, row).picture(), f.symbol(form, right).picture());
        QVERIFY(!F::box(form, row).isEnabled());
        // With one row done, "avanti" stays shut.
        QVERIFY(!F::enabled(form, names::exercise::GoOn));
        QCOMPARE(f.visibleSlots(form), slotsOf(codes));  // the items stay
        for (int other = 1; other <= Rows; ++other)
            if (other != row)
                QVERIFY(F::box(form, other).picture().isEmpty() && F::box(form, other).isEnabled());
        // The symbol stays where it was, ready to be dragged again.
        QVERIFY(f.symbol(form, right).isEnabled());
    }

    void dropOnAFinishedRowChangesNothing_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("symbol");
        for (int edition : {1, 2})
            for (int code = 0; code < (edition == 1 ? 2 : 4); ++code)
                QTest::addRow("edition %d, symbol %d", edition, code) << edition << code;
    }
    void dropOnAFinishedRowChangesNothing()
    {
        QFETCH(int, edition);
        QFETCH(int, symbol);
        F f(edition);
        const QList<int> codes = everyRegion(edition);
        Form &form = openEveryRegion(f);
        // Row 2 gets its right symbol and row 3 a wrong one. That leaves one of each count and a
        // frowning face.
        F::drop(F::box(form, 2), f.symbol(form, codes[1]));
        F::drop(F::box(form, 3), f.symbol(form, wrongFor(f, codes[2])));  // the face frowns
        // A copy of the sounds so far, to prove the later drop plays none.
        const QStringList sounds = f.services.sounds;

        // Each symbol, the right one included, is dropped on the finished row 2. None may change
        // counts, face, sounds or the box.
        F::drop(F::box(form, 2), f.symbol(form, symbol));

        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(f.countCaptions(form), (QStringList{" 1", " 1"}));
        QVERIFY(f.frowning(form));
        QCOMPARE(f.services.sounds, sounds);
        QCOMPARE(F::box(form, 2).picture(), f.symbol(form, codes[1]).picture());
        QVERIFY(!F::box(form, 2).isEnabled());
    }

    void avantiOpensAtTheFifthRightDrop_data() { F::addEditionRows(); }
    void avantiOpensAtTheFifthRightDrop()
    {
        QFETCH(int, edition);
        F f(edition);
        const QList<int> codes = everyRegion(edition);
        Form &form = openEveryRegion(f);
        int dropped = 0;
        // Rows go out of order, each with one wrong drop then the right one. "avanti" opens on the
        // fifth finished row, not on row 5 itself.
        for (int row : {3, 1, 5, 2, 4}) {
            F::drop(F::box(form, row), f.symbol(form, wrongFor(f, codes[row - 1])));
            QVERIFY(!F::enabled(form, names::exercise::GoOn));
            F::drop(F::box(form, row), f.symbol(form, codes[row - 1]));
            ++dropped;
            QCOMPARE(F::enabled(form, names::exercise::GoOn), dropped == Rows);
        }
        QCOMPARE(f.score(form).correct(), 5);
        // Five wrong and five right drops show " 5" in both captions.
        QCOMPARE(f.score(form).wrong(), 5);
        QCOMPARE(f.countCaptions(form), (QStringList{" 5", " 5"}));
        for (int row = 1; row <= Rows; ++row)
            QVERIFY(!F::box(form, row).isEnabled());
    }

    void avantiClearsTheTableBeforeTheNewQuestion_data() { F::addEditionRows(); }
    void avantiClearsTheTableBeforeTheNewQuestion()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = openEveryRegion(f);
        f.answerRight(form);

        QList<bool> clearAtDraws;
        // At each scripted draw, records whether the drawing shows no slot and every box is empty
        // and open.
        f.values.onDraw = [&] { clearAtDraws << (f.visibleSlots(form).isEmpty() && f.boxesEmptyAndOpen(form)); };
        const QList<int> next = edition == 1 ? QList<int>{1, 1, 0, 0, 1} : QList<int>{3, 3, 0, 1, 2};
        f.nextQuestion(f.rows(next));
        F::goOn(form);
        f.values.onDraw = nullptr;

        // Six draws happen, the colour then one per row, and the table is already clear at each of
        // them.
        QCOMPARE(clearAtDraws, QList<bool>(1 + Rows, true));  // the colour, then the rows
        QCOMPARE(f.visibleSlots(form), slotsOf(next));
        QVERIFY(f.boxesEmptyAndOpen(form));
        QVERIFY(!F::enabled(form, names::exercise::GoOn));
        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
    }

    void twoFaultlessQuestionsOpenTheNextExercise_data() { F::addProgressionRows(6, 9); }
    void twoFaultlessQuestionsOpenTheNextExercise()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        F f(edition);
        // Regions that exercises 7 and 8 of edition 2 ask about.
        const QList<int> first = edition == 1 ? QList<int>{0, 1, 1, 0, 0} : QList<int>{0, 3, 3, 0, 3};
        const QList<int> second = edition == 1 ? QList<int>{1, 0, 0, 1, 1} : QList<int>{3, 0, 0, 3, 0};
        Form &form = f.open(exercise, f.rows(first));
        f.answerRight(form);
        f.nextQuestion(f.rows(second));
        // The first question is answered, and "avanti" draws the scripted second one.
        F::goOn(form);
        // Still here: the table is clear and the new question on the drawing.
        QCOMPARE(f.loadedWindows(), QStringList{form.name()});
        QCOMPARE(f.visibleSlots(form), slotsOf(second));
        QVERIFY(f.boxesEmptyAndOpen(form));
        QVERIFY(!F::enabled(form, names::exercise::GoOn));

        // A second question without faults moves the test to the next exercise.
        f.answerRight(form);
        F::goOn(form);

        Form &next = f.window(exercise + 1);
        QCOMPARE(f.loadedWindows(), QStringList{next.name()});
        QCOMPARE(f.rowCodes(next).size(), Rows);
        // Closing keeps the counts: they show again when the window opens again.
        form.show();
        // Two questions of five rows give 10 right answers.
        QCOMPARE(f.score(form).correct(), 10);
    }

    void exerciseTenNeverOpensAnother_data() { F::addEditionRows(); }
    void exerciseTenNeverOpensAnother()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = f.open(10);
        // Ten fully right questions, 50 right drops in all, never load another window after
        // exercise 10.
        for (int question = 1; question <= 10; ++question) {
            QCOMPARE(f.answerRight(form), Rows);
            F::goOn(form);
            QCOMPARE(f.loadedWindows(), QStringList{names::exerciseWindow(10)});
            QCOMPARE(f.rowCodes(form).size(), Rows);
            QVERIFY(f.boxesEmptyAndOpen(form));
        }
        QCOMPARE(f.score(form).correct(), 50);
    }

    // A reset in the middle of a table keeps what the table shows.
    void resetKeepsTheTable_data() { F::addEditionRows(); }
    void resetKeepsTheTable()
    {
        QFETCH(int, edition);
        F f(edition);
        const QList<int> codes = everyRegion(edition);
        Form &form = openEveryRegion(f);
        // Row 1 is right and row 2 is wrong before the reset.
        F::drop(F::box(form, 1), f.symbol(form, codes[0]));
        F::drop(F::box(form, 2), f.symbol(form, wrongFor(f, codes[1])));

        F::click(form, names::exercise::Reset);

        QCOMPARE(f.score(form).correct(), 0);
        QCOMPARE(f.score(form).wrong(), 0);
        QCOMPARE(f.countCaptions(form), (QStringList{"0", "0"}));
        // The reset leaves the face from the wrong drop as it was.
        QVERIFY(f.frowning(form));
        QCOMPARE(F::box(form, 1).picture(), f.symbol(form, codes[0]).picture());
        QVERIFY(!F::box(form, 1).isEnabled());
        // Row 2's wrong drop left its box open, and the reset keeps it open.
        QVERIFY(F::box(form, 2).isEnabled());
        QCOMPARE(f.visibleSlots(form), slotsOf(codes));
    }

    // A reset once every row is right keeps "avanti", which then asks anew
    // in the same window.
    void resetWithAllRowsRightKeepsAvanti_data() { F::addEditionRows(); }
    void resetWithAllRowsRightKeepsAvanti()
    {
        QFETCH(int, edition);
        F f(edition);
        const QList<int> codes = everyRegion(edition);
        Form &form = openEveryRegion(f);
        f.answerRight(form);

        // Reset after all rows are right: the counts clear, but "avanti" and the filled, shut
        // boxes stay.
        F::click(form, names::exercise::Reset);

        QCOMPARE(f.countCaptions(form), (QStringList{"0", "0"}));
        QVERIFY(F::enabled(form, names::exercise::GoOn));
        QCOMPARE(F::box(form, 3).picture(), f.symbol(form, codes[2]).picture());
        QVERIFY(!F::box(form, 3).isEnabled());

        // "avanti" now asks a new question in the same window, since the counts restarted at zero.
        F::goOn(form);

        QVERIFY(form.isLoaded());
        QVERIFY(!F::enabled(form, names::exercise::GoOn));
        QVERIFY(f.boxesEmptyAndOpen(form));
        QCOMPARE(f.rowCodes(form).size(), Rows);
    }
};

QTEST_MAIN(DragDropWindowTest)
#include "DragDropWindowTest.moc"
