// What an exercise window tells whatever follows the lesson beside it (the
// teacher's record, speech, assistive tools): the pictures a question asks
// about, each scored answer, a finished table, a symbol picked up, a reset
// and a move on to the next exercise, in both programs.

#include "tests/support/ProgramFixture.h"

#include <QSignalSpy>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;

// Makes Answer storable in a QVariant, so each recorded emission of the answered signal can be
// read back with value<Answer>() in answerOf.
Q_DECLARE_METATYPE(zorbatel::Answer)

namespace {

// The lesson signals are declared on ExerciseWindow, not on Form; the reference dynamic_cast
// throws std::bad_cast if a window of another kind is passed.
ExerciseWindow &exercise(Form &form) { return dynamic_cast<ExerciseWindow &>(form); }

// The first argument of emission number at (counting from 0) of a spy on ExerciseWindow::answered.
Answer answerOf(const QSignalSpy &spy, int at) { return spy.at(at).at(0).value<Answer>(); }

}  // namespace

class LessonEventsTest : public QObject {
    Q_OBJECT
private slots:
    // Registers Answer with the meta-type system before any spy is made, so the spies can record
    // signals that carry it.
    void initTestCase() { qRegisterMetaType<Answer>(); }

    void answerWindowTellsItsQuestionAndAnswers_data() { F::addEditionRows(); }
    // Spies are attached to the not yet opened window, so the question asked while f.open(1) shows
    // it is already recorded.
    void answerWindowTellsItsQuestionAndAnswers()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &window = f.window(1);
        QSignalSpy asked(&exercise(window), &ExerciseWindow::questionAsked);
        QSignalSpy answered(&exercise(window), &ExerciseWindow::answered);
        f.open(1);
        QCOMPARE(asked.size(), 1);
        const QString item = F::control(window, names::exercise::Slots, F::visibleSlots(window).front()).picture();
        QCOMPARE(asked.at(0).at(0).toStringList(), QStringList{item});

        f.answerWrong(window);
        f.answerRight(window);
        F::click(f.answerButton(window, 0));  // the question is over: ignored, told nothing
        QCOMPARE(answered.size(), 2);
        QCOMPARE(answerOf(answered, 0).right, false);
        QCOMPARE(answerOf(answered, 1).right, true);
        QCOMPARE(answerOf(answered, 1).item, item);
        QCOMPARE(answerOf(answered, 1).row, 0);
        // The wrong and the right answer to one question name different regions.
        QVERIFY(answerOf(answered, 0).region != answerOf(answered, 1).region);
    }

    void tableTellsEachRowAndTheEnd_data() { F::addEditionRows(); }
    // Rows {1, 0, 1, 0, 1} give each row's region code, so row 2 lies in region 0 and symbol 1
    // dropped there is wrong.
    void tableTellsEachRowAndTheEnd()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &window = f.window(6);
        ExerciseWindow &events = exercise(window);
        QSignalSpy asked(&events, &ExerciseWindow::questionAsked);
        QSignalSpy answered(&events, &ExerciseWindow::answered);
        QSignalSpy done(&events, &ExerciseWindow::tableDone);
        QSignalSpy held(&events, &ExerciseWindow::symbolHeld);
        f.open(6, f.rows({1, 0, 1, 0, 1}));
        QCOMPARE(asked.size(), 1);
        QStringList rows;
        for (int row = 1; row <= 5; ++row)
            rows << F::control(window, names::exercise::RowItems, row).picture();
        QCOMPARE(asked.at(0).at(0).toStringList(), rows);

        F::click(f.symbol(window, 1));   // picked up
        F::click(F::box(window, 2));     // wrong: row 2 lies in region 0
        F::key(window, Qt::Key_Escape);  // put back
        // Picking up symbol 1 is told as RegionCode(1), and putting it back with Escape is told as
        // RegionCode(-1).
        QCOMPARE(held.size(), 2);
        QCOMPARE(held.at(0).at(0).value<RegionCode>(), RegionCode(1));
        QCOMPARE(held.at(1).at(0).value<RegionCode>(), RegionCode(-1));
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answerOf(answered, 0).row, 2);
        QCOMPARE(answerOf(answered, 0).item, rows[1]);
        QVERIFY(!answerOf(answered, 0).right);

        // After one wrong try, answerRight fills all 5 rows, so answered holds 1 + 5 = 6 entries;
        // the last one is row 5, whose code in the scripted rows is 1.
        QCOMPARE(f.answerRight(window), 5);
        QCOMPARE(answered.size(), 6);
        QCOMPARE(answerOf(answered, 5).row, 5);
        QCOMPARE(answerOf(answered, 5).region, RegionCode(1));
        QVERIFY(answerOf(answered, 5).right);
        QCOMPARE(done.size(), 1);
    }

    void resetAndMovingOnAreTold_data() { F::addEditionRows(); }
    // Reset is told once; ten right answers each followed by goOn move the window on, which is
    // told with 2, the next exercise, while window 1 closes and window 2 is loaded.
    void resetAndMovingOnAreTold()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &window = f.window(1);
        QSignalSpy reset(&exercise(window), &ExerciseWindow::countsReset);
        QSignalSpy movedOn(&exercise(window), &ExerciseWindow::movedOn);
        QSignalSpy closing(&window, &Form::closing);
        f.open(1);
        F::click(window, names::exercise::Reset);
        QCOMPARE(reset.size(), 1);
        for (int question = 0; question < 10; ++question) {
            f.answerRight(window);
            F::goOn(window);
        }
        QCOMPARE(movedOn.size(), 1);
        QCOMPARE(movedOn.at(0).at(0).toInt(), 2);
        QCOMPARE(closing.size(), 1);
        QVERIFY(f.window(2).isLoaded());
    }
};

QTEST_MAIN(LessonEventsTest)
#include "LessonEventsTest.moc"
