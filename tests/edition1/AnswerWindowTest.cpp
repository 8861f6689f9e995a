// The two-button windows of edition 1 (exercises 1 to 5), driven through
// their real controls.

#include "tests/support/ProgramFixture.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <set>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

using F = ProgramFixture;

// Slots 1 to 15 are answered right with BtDentro and 16 to 30 with BtFuori; slot 0, which
// shownSlot returns when it does not find exactly one slot, falls on the BtDentro side.
const char *rightButton(int slot) { return slot <= 15 ? "BtDentro" : "BtFuori"; }
const char *wrongButton(int slot) { return slot <= 15 ? "BtFuori" : "BtDentro"; }

// The one slot shown, or 0 when not exactly one is shown.
int shownSlot(const Form &window)
{
    const QList<int> shown = F::visibleSlots(window);
    return shown.size() == 1 ? shown.front() : 0;
}

// The button is chosen by the slot shown at the moment of the call.
void answerRight(const Form &window) { F::click(window, rightButton(shownSlot(window))); }
void answerWrong(const Form &window) { F::click(window, wrongButton(shownSlot(window))); }

// Positions count from 1 into BackgroundPalette, and each entry is turned into a QColor by
// Feedback::fromBgr.
QColor paletteColour(int position) { return Feedback::fromBgr(Feedback::BackgroundPalette[position - 1]); }

}  // namespace

class AnswerWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

    // The one sound every wrong answer plays, under the services' folder.
    QString failureSound() const { return f->services.folder + QStringLiteral("/suoni/no.wav"); }
    // The pattern is matched against the part of the path after the folder, so the folder's own
    // characters need no escaping; any of si1 to si4 counts.
    bool isSuccessSound(const QString &path) const
    {
        static const QRegularExpression file(QStringLiteral("^/suoni/si[1-4]\\.wav$"));
        return path.startsWith(f->services.folder) && file.match(path.mid(f->services.folder.size())).hasMatch();
    }
    // Every value gives this slot (and the colour and sound that go with it).
    void alwaysSlot(int slot)
    {
        // Every draw that falls back returns the middle of this slot's share of 30 slots.
        f->values.fallback = [slot] { return F::valueFor(slot, 30); };
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh edition 1 program; until a test says otherwise, every draw
        // returns 0.
        f = std::make_unique<ProgramFixture>(1);
        f->values.fallback = [] { return 0.0f; };
    }
    // Dropping the fixture between tests keeps windows, counts and recorded sounds from carrying
    // over into the next test.
    void cleanup() { f.reset(); }

    void freshWindow_data() { F::exerciseRows(1, 5); }
    void freshWindow()
    {
        QFETCH(int, exercise);
        alwaysSlot(7);  // the colour draw of the same value gives position 4
        // Opening the window draws the first question from the values set above.
        Form &w = f->showWindow(exercise);
        QCOMPARE(F::visibleSlots(w), QList<int>{7});
        QVERIFY(F::enabled(w, "BtDentro"));
        QVERIFY(F::enabled(w, "BtFuori"));
        // Command2 moves on to the next question; it stays disabled until a right answer, as
        // answerButtons shows.
        QVERIFY(!F::enabled(w, "Command2"));
        QVERIFY(!F::visible(w, "Picture2", 0));
        QVERIFY(!F::visible(w, "Picture2", 1));
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral("0"));
        QCOMPARE(w.backColor(), paletteColour(4));
        // Both faces are there; the laughing one covers the sad one.
        QWidget *laughing = F::control(w, QStringLiteral("ComandoIconaSi")).widget();
        QVERIFY(F::visible(w, "ComandoIconaNo"));
        // childAt at the laughing face's centre must return that face, so it lies on top of the
        // sad face at that point.
        QCOMPARE(laughing->parentWidget()->childAt(laughing->geometry().center()), laughing);
        // Maximized: the window covers the screen.
        QCOMPARE(w.window()->geometry(), QRect(0, 0, 1024, 768));
    }

    void answerButtons_data()
    {
        // The rows take the ends of each half: slots 1 and 15 are inside answers, 16 and 30
        // outside; echo is the Picture2 index shown after the right answer, 0 for inside and 1 for
        // outside.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<int>("echo");
        QTest::newRow("first inside slot") << 1 << "BtDentro"
                                           << "BtFuori" << 0;
        QTest::newRow("last inside slot") << 15 << "BtDentro"
                                          << "BtFuori" << 0;
        QTest::newRow("first outside slot") << 16 << "BtFuori"
                                            << "BtDentro" << 1;
        QTest::newRow("last outside slot") << 30 << "BtFuori"
                                           << "BtDentro" << 1;
    }
    void answerButtons()
    {
        QFETCH(int, slot);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(int, echo);
        alwaysSlot(slot);
        Form &w = f->showWindow(1);
        QCOMPARE(shownSlot(w), slot);

        // A wrong click first: the wrong count shows with its leading space, " 1", while the
        // untouched right count keeps its plain "0".
        F::click(w, wrong);
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 1"));
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QVERIFY(F::visible(w, "ComandoIconaNo"));
        QVERIFY(!F::visible(w, "ComandoIconaSi"));
        QCOMPARE(f->services.sounds, QStringList{failureSound()});
        // The question stays open.
        QCOMPARE(shownSlot(w), slot);
        QVERIFY(F::enabled(w, "BtDentro") && F::enabled(w, "BtFuori"));
        QVERIFY(!F::enabled(w, "Command2"));

        // Then the right click: both counts show " 1", a success sound follows the failure sound,
        // the answer buttons are disabled and Command2 is enabled.
        F::click(w, right);
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 1"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 1"));
        QVERIFY(F::visible(w, "ComandoIconaSi"));
        QVERIFY(!F::visible(w, "ComandoIconaNo"));
        QCOMPARE(f->services.sounds.size(), 2);
        QVERIFY2(isSuccessSound(f->services.sounds.last()), qPrintable(f->services.sounds.last()));
        QVERIFY(!F::enabled(w, "BtDentro") && !F::enabled(w, "BtFuori"));
        QVERIFY(F::enabled(w, "Command2"));
        QVERIFY(F::visible(w, "Picture2", echo));
        QVERIFY(!F::visible(w, "Picture2", 1 - echo));
        QCOMPARE(shownSlot(w), slot);
    }

    void answeredQuestionTakesNoFurtherAnswer()
    {
        alwaysSlot(4);
        Form &w = f->showWindow(2);
        answerRight(w);
        // Even a click that reached the window past the disabled buttons.
        for (const char *button : {"BtDentro", "BtFuori"})
            emit F::control(w, QLatin1String(button)).clicked();
        QCOMPARE(F::score(w).correct(), 1);
        QCOMPARE(F::score(w).wrong(), 0);
        QCOMPARE(f->services.sounds.size(), 1);
        QVERIFY(F::visible(w, "ComandoIconaSi"));
    }

    void everyWrongClickCounts()
    {
        alwaysSlot(3);
        Form &w = f->showWindow(1);
        // Slot 3 is inside, so each BtFuori click is wrong: each adds one and plays the failure
        // sound again, and the question stays open for the right click.
        for (int i = 0; i < 3; ++i)
            F::click(w, "BtFuori");
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 3"));
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QCOMPARE(f->services.sounds, QStringList(3, failureSound()));
        F::click(w, "BtDentro");
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 1"));
        QCOMPARE(F::score(w).wrong(), 3);
    }

    void resetWritesPlainZeros()
    {
        alwaysSlot(20);
        Form &w = f->showWindow(3);
        // Slot 20 is outside, so answerWrong clicks BtDentro and answerRight clicks BtFuori.
        answerWrong(w);
        answerRight(w);
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 1"));
        // After MenuAzzera both counts show a plain "0"; the right answer that follows Command2
        // shows " 1" again, so counting restarted from zero.
        F::click(w, "MenuAzzera");
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral("0"));
        QCOMPARE(F::score(w).correct(), 0);
        QCOMPARE(F::score(w).wrong(), 0);
        F::click(w, "Command2");
        answerRight(w);
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 1"));
    }

    void resetWhenAnsweredKeepsAvanti()
    {
        alwaysSlot(9);
        Form &w = f->showWindow(1);
        answerRight(w);
        // A reset after a right answer leaves the answered state alone: Command2 stays enabled,
        // the answer buttons stay off, and the echo and laughing face stay shown.
        F::click(w, "MenuAzzera");
        QVERIFY(F::enabled(w, "Command2"));
        QVERIFY(!F::enabled(w, "BtDentro") && !F::enabled(w, "BtFuori"));
        QVERIFY(F::visible(w, "Picture2", 0));
        QVERIFY(F::visible(w, "ComandoIconaSi"));

        // With every draw giving slot 9, the same slot comes back; the window stays loaded because
        // a single right answer does not move it on.
        F::click(w, "Command2");
        QVERIFY(w.isLoaded());
        QVERIFY(F::enabled(w, "BtDentro") && F::enabled(w, "BtFuori"));
        QVERIFY(!F::enabled(w, "Command2"));
        QVERIFY(!F::visible(w, "Picture2", 0));
        QCOMPARE(shownSlot(w), 9);
    }

    void sameSlotAgainOnANewColour()
    {
        alwaysSlot(20);
        Form &w = f->showWindow(4);
        answerRight(w);
        // With these two values queued, the next question shows slot 20 again, on palette position
        // 1, and the outside echo of the last answer is hidden.
        f->values.queued = {F::valueFor(1, 18), F::valueFor(20, 30)};
        F::click(w, "Command2");
        QCOMPARE(F::visibleSlots(w), QList<int>{20});
        QCOMPARE(w.backColor(), paletteColour(1));
        QVERIFY(!F::visible(w, "Picture2", 1));
    }

    // Wrong answers come first, then right answers each followed by
    // "avanti": the window moves on exactly at the given right answer.
    void progression_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("rightToMove");  // 0: never
        QTest::newRow("10 right, 0 wrong") << 0 << 10;
        QTest::newRow("12 right, 2 wrong (11 stays)") << 2 << 12;
        QTest::newRow("16 right, 3 wrong (11 stays)") << 3 << 16;
        QTest::newRow("17 right, 4 wrong") << 4 << 17;
        QTest::newRow("25 right, 5 wrong") << 5 << 25;
        QTest::newRow("26 right, 6 wrong") << 6 << 26;
        QTest::newRow("7 wrong: never") << 7 << 0;
    }
    void progression()
    {
        QFETCH(int, wrong);
        QFETCH(int, rightToMove);
        f->spreadValues();
        Form &w = f->showWindow(1);
        for (int i = 0; i < wrong; ++i)
            answerWrong(w);
        // For the case that never moves on, 45 rounds are played, more than the 40 right answers
        // the rule tests pair with 7 wrong.
        const int answers = rightToMove ? rightToMove : 45;
        for (int k = 1; k <= answers; ++k) {
            answerRight(w);
            F::click(w, "Command2");
            // The window stays loaded after every round except the one where it should move on;
            // there it unloads and the loop stops.
            QCOMPARE(w.isLoaded(), k != rightToMove);
            if (!w.isLoaded())
                break;
        }
        // Moving on opens exercise 2; with 7 wrong, that window is never opened.
        QCOMPARE(f->window(2).isLoaded(), rightToMove != 0);
    }

    void tenRightAnswersOpenTheNextExercise_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slotsOfNext");
        // Exercises 1 to 4 lead to two-button windows showing one slot; exercise 5 leads to the
        // drag-and-drop exercise 6, which shows five.
        for (int n = 1; n <= 4; ++n)
            QTest::addRow("%d opens %d", n, n + 1) << n << 1;
        QTest::newRow("5 opens the drag-and-drop exercise 6") << 5 << 5;
    }
    void tenRightAnswersOpenTheNextExercise()
    {
        QFETCH(int, exercise);
        QFETCH(int, slotsOfNext);
        f->spreadValues();
        Form &w = f->showWindow(exercise);
        for (int k = 0; k < 10; ++k) {
            answerRight(w);
            F::click(w, "Command2");
        }
        Form &next = f->window(exercise + 1);
        // Only the next window is left loaded: the window that moved on has closed.
        QCOMPARE(f->program.loadedForms(), std::vector<Form *>{&next});
        QCOMPARE(F::visibleSlots(next).size(), slotsOfNext);
        QCOMPARE(F::caption(next, "EtichettaEsatti"), QStringLiteral("0"));
        // The counts stay with the window that earned them: it shows them
        // when it opens again.
        w.show();
        QCOMPARE(F::score(w).correct(), 10);
    }

    void slotZeroNeverShows_data() { F::exerciseRows(1, 5); }
    // Over 200 questions, picture 0 of PictureDentro is never visible, every slot shown lies
    // between 1 and 30, and all 30 slots turn up.
    void slotZeroNeverShows()
    {
        QFETCH(int, exercise);
        f->spreadValues();
        Form &w = f->showWindow(exercise);
        for (int i = 0; i < 7; ++i)  // so the window never moves on
            answerWrong(w);
        std::set<int> seen;
        for (int question = 0; question < 200; ++question) {
            QVERIFY(!F::visible(w, "PictureDentro", 0));
            const int slot = shownSlot(w);
            QVERIFY2(slot >= 1 && slot <= 30, qPrintable(QString::number(slot)));
            seen.insert(slot);
            answerRight(w);
            QVERIFY(F::enabled(w, "Command2"));
            F::click(w, "Command2");
        }
        QCOMPARE(seen.size(), size_t(30));
    }
};

QTEST_MAIN(AnswerWindowTest)
#include "AnswerWindowTest.moc"
