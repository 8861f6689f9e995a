// The answer-button windows (exercises 1 to 5) of both editions, driven
// through their real controls: edition 1 asks inside or outside with two
// buttons, edition 2 asks one of four regions.

#include "tests/support/ProgramFixture.h"

#include "edition1/exercises/ExerciseNames1.h"
#include "edition2/exercises/ExerciseNames2.h"

#include <QSet>
#include <QStandardPaths>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;
using V = ScriptedValues;

namespace {

// The button of a region code, for a row's name.
QString buttonName(int edition, int code)
{
    // Edition 1 has only two buttons, so code 0 gives the inside button and any other code the
    // outside one. Edition 2 indexes its list of four answer buttons by the code, so the code must
    // lie between 0 and 3.
    if (edition == 1)
        return code == 0 ? names::edition1::InsideButton : names::edition1::OutsideButton;
    return names::edition2::AnswerButtons.at(static_cast<size_t>(code));
}

// Gives the one visible slot, or 0 when no slot or several slots show. The reset test compares
// this value before and after the reset, so a 0 there also counts as a match.
int shownSlot(const Form &form)
{
    const QList<int> shown = F::visibleSlots(form);
    return shown.size() == 1 ? shown.front() : 0;
}

// Walks codes 0 to regionCount()-1 and returns false at the first button not in the wanted state.
// With enabled false, it checks that the window has shut every answer.
bool buttonsEnabled(const F &f, const Form &form, bool enabled)
{
    for (int code = 0; code < f.regionCount(); ++code)
        if (f.answerButton(form, code).isEnabled() != enabled)
            return false;
    return true;
}

// Asking: every answer open, "avanti" shut, no answer repeated.
bool asking(const F &f, const Form &form)
{
    return buttonsEnabled(f, form, true) && !F::enabled(form, names::exercise::GoOn) && f.echoedAnswer(form).isEmpty();
}

}  // namespace

// Each test builds its own ProgramFixture for the edition in its row, so no score, sound or window
// state carries from one row to the next.
class AnswerWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths lookups to test locations, so the runs leave the user's real
    // settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void newWindowAsksOneQuestion_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slot");
        // Edition 1 asks slot 7 in every exercise. Edition 2 uses one slot per exercise, each
        // outside the five-slot block that exercise never shows (see onlyTheAskedSlotsShow_data),
        // e.g. slot 9 for exercise 2, which excludes 11 to 15.
        for (int exercise = 1; exercise <= 5; ++exercise)
            QTest::addRow("edition 1, exercise %d", exercise) << 1 << exercise << 7;
        QTest::newRow("edition 2, exercise 1") << 2 << 1 << 17;
        QTest::newRow("edition 2, exercise 2") << 2 << 2 << 9;
        QTest::newRow("edition 2, exercise 3") << 2 << 3 << 12;
        QTest::newRow("edition 2, exercise 4, slot at the drawing's top edge") << 2 << 4 << 4;
        QTest::newRow("edition 2, exercise 5") << 2 << 5 << 20;
    }

    void newWindowAsksOneQuestion()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        QFETCH(int, slot);
        F f(edition);
        // showing() scripts the slot the window draws, and V::colour(4) scripts its background
        // colour. The checks below therefore expect exactly that slot, palette colour 4, and a
        // window covering the whole screen.
        Form &form = f.open(exercise, f.showing(exercise, {slot}), V::colour(4));

        QCOMPARE(f.visibleSlots(form), QList<int>{slot});
        QVERIFY(asking(f, form));
        QVERIFY(f.facesAsDesigned(form));
        // The two captions are the right count then the wrong count, and both start as a plain
        // "0".
        QCOMPARE(f.countCaptions(form), (QStringList{"0", "0"}));
        QVERIFY(f.services.sounds.isEmpty());
        QCOMPARE(form.backColor(), F::paletteColour(4));
        QCOMPARE(form.window()->geometry(), f.screen());
    }

    // The first and last slot of every region, with the region's answer.
    void slotsAndRightAnswers_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("right");
        const struct {
            int edition, slot, right;
        } cases[] = {{1, 1, 0}, {1, 15, 0}, {1, 16, 1}, {1, 30, 1}, {2, 1, 0},  {2, 5, 0},
                     {2, 6, 1}, {2, 10, 1}, {2, 11, 2}, {2, 15, 2}, {2, 16, 3}, {2, 20, 3}};
        for (const auto &c : cases)
            QTest::addRow("edition %d, slot %d, %s", c.edition, c.slot, qPrintable(buttonName(c.edition, c.right)))
                << c.edition << c.slot << c.right;
    }

    void wrongAnswersKeepTheQuestionOpen_data() { slotsAndRightAnswers_data(); }
    void wrongAnswersKeepTheQuestionOpen()
    {
        QFETCH(int, edition);
        QFETCH(int, slot);
        QFETCH(int, right);
        F f(edition);
        Form &form = f.open(1, f.showing(1, {slot}));

        // Clicks every button but the right one, once each. That gives regionCount()-1 wrong
        // answers: 1 in edition 1 and 3 in edition 2.
        for (int code = 0; code < f.regionCount(); ++code)
            if (code != right)
                F::click(f.answerButton(form, code));

        const int wrong = f.regionCount() - 1;
        QCOMPARE(f.score(form).wrong(), wrong);
        QCOMPARE(f.score(form).correct(), 0);
        // A nonzero count shows with a leading space, e.g. " 3", while zero shows as a plain "0".
        QCOMPARE(f.countCaptions(form), (QStringList{"0", QStringLiteral(" %1").arg(wrong)}));
        // Each wrong click plays one failure sound, and no other sound plays.
        QCOMPARE(f.services.sounds, QStringList(wrong, f.failureSound()));
        QVERIFY(f.frowning(form));
        QCOMPARE(f.visibleSlots(form), QList<int>{slot});
        QVERIFY(asking(f, form));
    }

    void everyWrongClickCounts_data() { F::addEditionRows(); }
    void everyWrongClickCounts()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = f.open(1, f.showing(1, {3}));
        // Clicking the same wrong button again still counts each time, so three clicks show " 3"
        // and not " 1".
        for (int click = 0; click < 3; ++click)
            f.answerWrong(form);  // the same button each time

        QCOMPARE(f.countCaptions(form), (QStringList{"0", " 3"}));
        QCOMPARE(f.services.sounds, QStringList(3, f.failureSound()));
        f.answerRight(form);
        QCOMPARE(f.countCaptions(form), (QStringList{" 1", " 3"}));
    }

    void rightAnswerEndsTheQuestion_data() { slotsAndRightAnswers_data(); }
    void rightAnswerEndsTheQuestion()
    {
        QFETCH(int, edition);
        QFETCH(int, slot);
        QFETCH(int, right);
        F f(edition);
        Form &form = f.open(1, f.showing(1, {slot}));
        // (right + 1) % regionCount() is never the right code; e.g. right 3 in edition 2 gives 0.
        // This one wrong click makes the wrong count 1 and plays the first failure sound.
        F::click(f.answerButton(form, (right + 1) % f.regionCount()));

        // Queues the value the success sound is chosen by, so the expected sound is
        // successSound(3).
        f.values.queue({V::sound(3)});
        F::click(f.answerButton(form, right));

        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.countCaptions(form), (QStringList{" 1", " 1"}));
        QVERIFY(f.smiling(form));
        QCOMPARE(f.services.sounds, (QStringList{f.failureSound(), f.successSound(3)}));
        QVERIFY(buttonsEnabled(f, form, false));
        QVERIFY(F::enabled(form, names::exercise::GoOn));
        // Checks the picture is non-empty first, so the echo comparison below cannot pass on two
        // empty pictures.
        QVERIFY(!f.answerButton(form, right).picture().isEmpty());
        QCOMPARE(f.echoedAnswer(form), f.answerButton(form, right).picture());

        // No answer can be scored twice for one question: not with the
        // buttons shut, nor by a click that reached the window past them.
        for (int code = 0; code < f.regionCount(); ++code) {
            // click() goes through the shut button, while emitting clicked() bypasses its disabled
            // state. Neither may change the counts, the sounds or the face.
            F::click(f.answerButton(form, code));
            emit f.answerButton(form, code).clicked();
        }
        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(f.services.sounds.size(), 2);
        QVERIFY(f.smiling(form));
        QCOMPARE(f.visibleSlots(form), QList<int>{slot});
    }

    void avantiHidesTheOldItemBeforeTheNewDraw_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (int edition : {1, 2}) {
            // Drawing slot 3 again checks that even a repeat draw passes through an empty drawing,
            // and the old item is not simply left showing.
            QTest::addRow("edition %d, another slot", edition) << edition << 3 << 18;
            QTest::addRow("edition %d, the same slot again", edition) << edition << 3 << 3;
        }
    }
    void avantiHidesTheOldItemBeforeTheNewDraw()
    {
        QFETCH(int, edition);
        QFETCH(int, first);
        QFETCH(int, second);
        F f(edition);
        Form &form = f.open(1, f.showing(1, {first}));
        f.answerRight(form);

        QList<QList<int>> shownAtDraws;
        // Records which slots are visible at each scripted draw. The callback captures locals by
        // reference, so it is cleared before they go out of scope.
        f.values.onDraw = [&] { shownAtDraws << f.visibleSlots(form); };
        f.nextQuestion(f.showing(1, {second}), V::colour(4));
        F::goOn(form);
        f.values.onDraw = nullptr;

        // Two draws happen, and at both of them no slot shows yet.
        QCOMPARE(shownAtDraws, QList<QList<int>>(2, QList<int>{}));  // the colour, then the slot
        QCOMPARE(f.visibleSlots(form), QList<int>{second});
        QVERIFY(asking(f, form));
        QVERIFY(f.smiling(form));  // a new question leaves the last face
        QCOMPARE(form.backColor(), F::paletteColour(4));
    }

    // One wrong answer first, so that both counts go back to a plain zero.
    void resetWhileAnsweredTouchesOnlyTheCounts_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("rightAnswers");
        for (int edition : {1, 2}) {
            QTest::addRow("edition %d, one right answer", edition) << edition << 1;
            QTest::addRow("edition %d, enough to move on", edition) << edition << 11;
        }
    }
    void resetWhileAnsweredTouchesOnlyTheCounts()
    {
        QFETCH(int, edition);
        QFETCH(int, rightAnswers);
        F f(edition);
        Form &form = f.open(1);
        // One wrong answer gives the reset a nonzero wrong count to clear. The loop then gives
        // rightAnswers-1 answered questions. The last right answer below is left without "avanti",
        // so the reset lands while a question stands answered.
        f.answerWrong(form);
        for (int answer = 1; answer < rightAnswers; ++answer) {
            f.answerRight(form);
            F::goOn(form);
        }
        f.answerRight(form);
        // Kept so the checks can show the reset leaves the drawn slot and the echoed answer as
        // they were.
        const int slot = shownSlot(form);
        const QString echo = f.echoedAnswer(form);

        F::click(form, names::exercise::Reset);

        QCOMPARE(f.score(form).correct(), 0);
        QCOMPARE(f.score(form).wrong(), 0);
        QCOMPARE(f.countCaptions(form), (QStringList{"0", "0"}));
        QCOMPARE(shownSlot(form), slot);
        QVERIFY(buttonsEnabled(f, form, false));
        QVERIFY(F::enabled(form, names::exercise::GoOn));
        QVERIFY(!echo.isEmpty());
        QCOMPARE(f.echoedAnswer(form), echo);
        QVERIFY(f.smiling(form));

        // Counts restarted at zero, so "avanti" here asks again in the same window instead of
        // moving on.
        F::goOn(form);

        // Only exercise 1's window is loaded.
        QCOMPARE(f.loadedWindows(), QStringList{names::exerciseWindow(1)});
        QVERIFY(asking(f, form));
        QCOMPARE(f.visibleSlots(form).size(), 1);
        f.answerRight(form);
        // The fresh right answer counts from zero: " 1" right and "0" wrong.
        QCOMPARE(f.countCaptions(form), (QStringList{" 1", "0"}));
    }

    // Wrong answers come first, then right answers each followed by
    // "avanti": the window moves on exactly at the given right answer.
    void progression_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("rightToMove");  // 0: never
        // Each case pairs a number of wrong answers with the right answer at which "avanti" leaves
        // the window. The "(11 stays)" rows say that 11 right answers are not enough for that
        // wrong count.
        const struct {
            const char *name;
            int wrong, rightToMove;
        } cases[] = {
            {"10 right, 0 wrong", 0, 10},
            {"12 right, 2 wrong (11 stays)", 2, 12},
            {"16 right, 3 wrong (11 stays)", 3, 16},
            {"17 right, 4 wrong", 4, 17},
            {"25 right, 5 wrong", 5, 25},
            {"26 right, 6 wrong", 6, 26},
            {"7 wrong: never", 7, 0},
        };
        for (int edition : {1, 2})
            for (const auto &c : cases)
                QTest::addRow("edition %d, %s", edition, c.name) << edition << c.wrong << c.rightToMove;
    }
    void progression()
    {
        QFETCH(int, edition);
        QFETCH(int, wrong);
        QFETCH(int, rightToMove);
        F f(edition);
        Form &form = f.open(1);
        for (int answer = 0; answer < wrong; ++answer)
            f.answerWrong(form);
        // When the window should never move, 45 right answers are given. That is well past the
        // largest listed threshold of 26.
        const int answers = rightToMove ? rightToMove : 45;
        for (int right = 1; right <= answers; ++right) {
            f.answerRight(form);
            F::goOn(form);
            // After every "avanti" the window must stay loaded, and it must unload exactly at the
            // right answer that moves it on.
            QCOMPARE(form.isLoaded(), right != rightToMove);
            if (!form.isLoaded())
                break;
        }
        // Exercise 2's window is loaded only in the cases that move on.
        QCOMPARE(f.window(2).isLoaded(), rightToMove != 0);
    }

    void tenRightAnswersOpenTheNextExercise_data() { F::addProgressionRows(1, 5); }
    void tenRightAnswersOpenTheNextExercise()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        F f(edition);
        Form &form = f.open(exercise);
        // Nine answered questions keep this window as the only one loaded. The tenth "avanti" then
        // opens the next window.
        for (int question = 1; question < 10; ++question) {
            f.answerRight(form);
            F::goOn(form);
            QCOMPARE(f.loadedWindows(), QStringList{form.name()});
        }
        f.answerRight(form);
        F::goOn(form);

        Form &next = f.window(exercise + 1);
        QCOMPARE(f.loadedWindows(), QStringList{next.name()});
        const qsizetype itemsPerQuestion = exercise + 1 <= 5 ? 1 : 5;  // exercise 6 asks a table
        QCOMPARE(f.visibleSlots(next).size(), itemsPerQuestion);
        QCOMPARE(f.countCaptions(next), (QStringList{"0", "0"}));
        // Closing keeps the counts: they show again when the window opens again.
        form.show();
        QCOMPARE(f.score(form).correct(), 10);
    }

    // Every slot of the regions an exercise asks about shows in time, and
    // nothing else ever does (edition 1 designs a slot 0 that never shows).
    void onlyTheAskedSlotsShow_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<int>("firstExcluded");  // 0: none, else five slots from it
        for (int exercise = 1; exercise <= 5; ++exercise)
            QTest::addRow("edition 1, exercise %d shows all", exercise) << 1 << exercise << 30 << 0;
        QTest::newRow("edition 2, exercise 1 shows all") << 2 << 1 << 20 << 0;
        QTest::newRow("edition 2, exercise 2 never inside blue only") << 2 << 2 << 20 << 11;
        QTest::newRow("edition 2, exercise 3 never inside red only") << 2 << 3 << 20 << 6;
    }
    void onlyTheAskedSlotsShow()
    {
        QFETCH(int, edition);
        QFETCH(int, exercise);
        QFETCH(int, slotCount);
        QFETCH(int, firstExcluded);
        // Allowed slots are 1 to slotCount, minus the five-slot block that starts at
        // firstExcluded; e.g. 11 removes 11 to 15.
        QSet<int> allowed;
        for (int slot = 1; slot <= slotCount; ++slot)
            if (firstExcluded == 0 || slot < firstExcluded || slot > firstExcluded + 4)
                allowed.insert(slot);

        F f(edition);
        Form &form = f.open(exercise);
        QSet<int> seen;
        // Over 300 questions, each allowed slot is expected to show at least once. The reset
        // before each "avanti" stops ten right answers from moving the test to another exercise.
        for (int question = 0; question < 300; ++question) {
            const QList<int> shown = f.visibleSlots(form);
            QCOMPARE(shown.size(), 1);
            QVERIFY2(allowed.contains(shown.front()), qPrintable(QStringLiteral("slot %1 shown").arg(shown.front())));
            seen.insert(shown.front());
            f.answerRight(form);
            F::click(form, names::exercise::Reset);  // stay in this exercise
            F::goOn(form);
        }
        // Every allowed slot must have shown at some point, not just stayed within the allowed
        // set.
        QCOMPARE(seen, allowed);
    }
};

QTEST_MAIN(AnswerWindowTest)
#include "AnswerWindowTest.moc"
