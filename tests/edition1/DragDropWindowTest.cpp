// The drag-and-drop windows of edition 1 (exercises 6 to 10). Drops are
// handed to the window as the drag machinery hands them; the real mouse
// drag is left to the end-to-end tests.

#include "tests/support/ProgramFixture.h"

#include <QtTest>

#include <memory>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

using F = ProgramFixture;

// These are the midpoints (k - 0.5) / 2 of a draw from 1 to 2, for k = 1 and k = 2, so neither
// value sits on the border between the two results.
constexpr float InsideValue = 0.25f;   // a row draw of 1: inside
constexpr float OutsideValue = 0.75f;  // a row draw of 2: outside

// The slot shown for row r (r or 5 + r), or 0 unless exactly one of the two.
int rowSlot(const Form &window, int row)
{
    // Slots 1 to 5 are the inside boxes and slots 6 to 10 the outside boxes, so row r is shown by
    // exactly one of r and 5 + r.
    const bool inside = F::visible(window, "PictureDentro", row);
    const bool outside = F::visible(window, "PictureDentro", 5 + row);
    // If both boxes are shown or neither is, the result is 0, which callers treat as a broken row.
    // For example, row 3 with only box 8 visible gives 8.
    return inside == outside ? 0 : (inside ? row : 5 + row);
}

// Inside slots (1 to 5) take Image1 and outside slots (6 to 10) take Image2. A slot of 0 also
// gives Image1, because 0 <= 5.
QString symbolFor(int slot) { return slot <= 5 ? QStringLiteral("Image1") : QStringLiteral("Image2"); }
QString otherSymbol(const QString &symbol)
{
    // Any string other than "Image1" maps to Image1, so the result is always one of the two
    // symbols.
    return symbol == QLatin1String("Image1") ? QStringLiteral("Image2") : QStringLiteral("Image1");
}

// The target is always the drop box Image3 of that row, and the source is the symbol control, with
// no index.
void dropOnRow(Form &window, int row, const QString &symbol) { F::drop(window, QStringLiteral("Image3"), row, symbol); }
// This drops the right symbol for whatever the row shows now, so it counts as correct as long as
// rowSlot finds one box.
void answerRow(Form &window, int row) { dropOnRow(window, row, symbolFor(rowSlot(window, row))); }
void answerQuestion(Form &window)
{
    // Rows are answered from 1 to 5, so the fifth right drop comes last. The checks on Command2
    // after this call rely on that.
    for (int row = 1; row <= 5; ++row)
        answerRow(window, row);
}

// An empty picture means no drop has been accepted on that row yet.
QString boxPicture(const Form &window, int row) { return F::control(window, QStringLiteral("Image3"), row).picture(); }

}  // namespace

// init builds a new fixture before each test and cleanup drops it, so queued values and recorded
// sounds never carry over from one test to the next.
class DragDropWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

    // The next question: a colour, then rows 1 to 5 ('I' inside, 'O' outside).
    void queueQuestion(const char *rows)
    {
        // The colour value must come before the row letters; without it the colour draw would take
        // the first row's value and every row would shift by one.
        f->values.queued.push_back(0.0f);
        for (const char *r = rows; *r; ++r)
            f->values.queued.push_back(*r == 'I' ? InsideValue : OutsideValue);
    }

    // This is the state of a window where no drop has counted. The counters read "0" with no
    // leading space, while counted values read " 1". There is no sound, the happy face is shown,
    // and every drop box is empty and still takes drops.
    void expectUntouched(const Form &w)
    {
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral("0"));
        QVERIFY(f->services.sounds.isEmpty());
        QVERIFY(F::visible(w, "ComandoIconaSi"));
        for (int row = 1; row <= 5; ++row) {
            QVERIFY(boxPicture(w, row).isEmpty());
            QVERIFY(F::enabled(w, "Image3", row));
        }
    }

private Q_SLOTS:
    void init()
    {
        // With a fallback of 0, every draw past the queued values has a fixed result, so a test
        // that queues only one question still behaves the same on every run.
        f = std::make_unique<ProgramFixture>(1);
        f->values.fallback = [] { return 0.0f; };
    }
    void cleanup() { f.reset(); }

    void freshWindow_data() { F::exerciseRows(6, 10); }
    void freshWindow()
    {
        QFETCH(int, exercise);
        // Varied values make the window's draws differ from row to row instead of all giving the
        // same result.
        f->spreadValues();
        Form &w = f->showWindow(exercise);
        QCOMPARE(F::visibleSlots(w).size(), 5);
        for (int row = 1; row <= 5; ++row)
            QVERIFY(rowSlot(w, row) != 0);
        expectUntouched(w);
        // Go on (Command2) stays disabled until all five rows have their right symbol.
        QVERIFY(!F::enabled(w, "Command2"));
        QWidget *laughing = F::control(w, QStringLiteral("ComandoIconaSi")).widget();
        // childAt at the button's centre must return the button itself, so no sibling covers it
        // and a click there reaches it.
        QCOMPARE(laughing->parentWidget()->childAt(laughing->geometry().center()), laughing);
        QCOMPARE(w.window()->geometry(), QRect(0, 0, 1024, 768));
    }

    void rowsFollowTheDraw_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("all inside") << "IIIII" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("all outside") << "OOOOO" << QList<int>{6, 7, 8, 9, 10};
        // Tracing "IOIOO": row 1 gives slot 1, row 2 slot 7, row 3 slot 3, row 4 slot 9 and row 5
        // slot 10.
        QTest::newRow("mixed") << "IOIOO" << QList<int>{1, 3, 7, 9, 10};
    }
    void rowsFollowTheDraw()
    {
        QFETCH(QString, rows);
        QFETCH(QList<int>, shown);
        // The qPrintable buffer lives only until the end of this statement. That is enough,
        // because queueQuestion turns each letter into a float during the call.
        queueQuestion(qPrintable(rows));
        Form &w = f->showWindow(7);
        QList<int> visible = F::visibleSlots(w);
        // visibleSlots lists boxes in the order of the window's controls, so it is sorted before
        // being compared with the expected slot numbers.
        std::sort(visible.begin(), visible.end());
        QCOMPARE(visible, shown);
    }

    // Exercise 10 never moves on, so it can ask question after question.
    void oneItemPerRowInEveryQuestion()
    {
        f->spreadValues();
        Form &w = f->showWindow(10);
        // The arrays are indexed by row, 1 to 5, and entry 0 is unused.
        bool seenInside[6] = {}, seenOutside[6] = {};
        // A hundred questions of spread values should show each row on both sides. The final check
        // fails if any row never showed one of them.
        for (int question = 0; question < 100; ++question) {
            QCOMPARE(F::visibleSlots(w).size(), 5);
            for (int row = 1; row <= 5; ++row) {
                const int slot = rowSlot(w, row);
                QVERIFY2(slot != 0, qPrintable(QStringLiteral("row %1").arg(row)));
                (slot == row ? seenInside : seenOutside)[row] = true;
            }
            answerQuestion(w);
            QVERIFY(F::enabled(w, "Command2"));
            // Exercise 10 draws the next question in the same window, so the loop reads that
            // question's rows on its next pass.
            F::click(w, "Command2");
        }
        QVERIFY(w.isLoaded());
        // answerRow always drops the matching symbol, so after all these questions no error may
        // have been counted.
        QCOMPARE(F::score(w).wrong(), 0);
        for (int row = 1; row <= 5; ++row)
            QVERIFY(seenInside[row] && seenOutside[row]);
    }

    void rowTakesOnlyItsSymbol_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("right");
        QTest::newRow("inside row") << "IIIII"
                                    << "Image1";
        QTest::newRow("outside row") << "OOOOO"
                                     << "Image2";
    }
    void rowTakesOnlyItsSymbol()
    {
        QFETCH(QString, rows);
        QFETCH(QString, right);
        queueQuestion(qPrintable(rows));
        Form &w = f->showWindow(8);
        // The failure sound's path is built from the services folder. The right drop below must
        // play a different sound.
        const QString failure = f->services.folder + QStringLiteral("/suoni/no.wav");

        dropOnRow(w, 3, otherSymbol(right));
        // The same wrong drop on an open row counts again: two drops give " 2" errors and two
        // failure sounds.
        dropOnRow(w, 3, otherSymbol(right));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 2"));
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QCOMPARE(f->services.sounds, QStringList(2, failure));
        QVERIFY(F::visible(w, "ComandoIconaNo"));
        QVERIFY(!F::visible(w, "ComandoIconaSi"));
        // A wrong drop leaves the box empty and still open, so the row can be answered again.
        QVERIFY(boxPicture(w, 3).isEmpty());
        QVERIFY(F::enabled(w, "Image3", 3));

        // After two errors the right symbol is still accepted: it adds one correct answer, leaves
        // the errors at 2, plays a sound other than the failure sound and brings back the happy
        // face.
        dropOnRow(w, 3, right);
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 1"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 2"));
        QCOMPARE(f->services.sounds.size(), 3);
        QVERIFY(f->services.sounds.last() != failure);
        QVERIFY(F::visible(w, "ComandoIconaSi"));
        QVERIFY(!F::visible(w, "ComandoIconaNo"));
        // The box takes the picture of the symbol that was dropped and then closes to further
        // drops.
        QCOMPARE(boxPicture(w, 3), F::control(w, right).picture());
        QVERIFY(!F::enabled(w, "Image3", 3));
        // The symbol stays where it was, ready to be dragged again.
        QVERIFY(!F::control(w, right).picture().isEmpty());
        // qPrintable turns the QString into the const char * form that F::enabled takes.
        QVERIFY(F::enabled(w, qPrintable(right)));
    }

    void finishedRowIgnoresDrops()
    {
        // Every row is inside, so Image1 is right everywhere and Image2 is wrong everywhere.
        queueQuestion("IIIII");
        Form &w = f->showWindow(9);
        dropOnRow(w, 1, QStringLiteral("Image1"));
        dropOnRow(w, 2, QStringLiteral("Image2"));  // wrong: the sad face shows
        // The sounds are recorded after the two counted drops; the drops below on finished row 1
        // must add none.
        const QStringList sounds = f->services.sounds;
        // Both the right and the wrong symbol are tried on the finished row, and neither may
        // change a count.
        for (const char *symbol : {"Image1", "Image2"})
            dropOnRow(w, 1, QLatin1String(symbol));
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 1"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral(" 1"));
        QCOMPARE(f->services.sounds, sounds);
        // The sad face from row 2 stays, because the ignored drops do not reset it.
        QVERIFY(F::visible(w, "ComandoIconaNo"));
        // Row 1 keeps the picture it took from the first drop of Image1.
        QCOMPARE(boxPicture(w, 1), QStringLiteral("inside_symbol"));
    }

    void avantiAtTheFifthRightDrop()
    {
        // Row 5 is outside, so the Image1 drop on it below is wrong.
        queueQuestion("OIOIO");
        Form &w = f->showWindow(6);
        for (int row = 1; row <= 4; ++row) {
            answerRow(w, row);
            QVERIFY(!F::enabled(w, "Command2"));
        }
        dropOnRow(w, 5, QStringLiteral("Image1"));
        QVERIFY(!F::enabled(w, "Command2"));
        // Only this fifth right drop enables Go on; the earlier wrong drop on row 5 does not stop
        // it.
        answerRow(w, 5);
        QVERIFY(F::enabled(w, "Command2"));
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral(" 5"));
    }

    void dropsElsewhereDoNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("targetIndex");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("sourceIndex");
        // An index of -1 stands for a control that is not part of a control array.
        QTest::newRow("symbol on the drawing") << "Picture1" << -1 << "Image1" << -1;
        QTest::newRow("symbol on a shown item") << "PictureDentro" << 1 << "Image1" << -1;
        QTest::newRow("symbol on a left cell") << "Picture2" << 1 << "Image1" << -1;
        QTest::newRow("symbol on the other symbol") << "Image2" << -1 << "Image1" << -1;
        // A drop box accepts only the two symbols; a cell or another drop box as the source is
        // ignored.
        QTest::newRow("left cell on a drop box") << "Image3" << 1 << "Picture2" << 1;
        QTest::newRow("drop box on a drop box") << "Image3" << 1 << "Image3" << 2;
    }
    void dropsElsewhereDoNothing()
    {
        QFETCH(QString, target);
        QFETCH(int, targetIndex);
        QFETCH(QString, source);
        QFETCH(int, sourceIndex);
        queueQuestion("IIIII");
        Form &w = f->showWindow(6);
        F::drop(w, target, targetIndex, source, sourceIndex);
        expectUntouched(w);
        // On an untouched window the sad face is visible as well as the happy face.
        QVERIFY(F::visible(w, "ComandoIconaNo"));
    }

    void twoFaultlessQuestionsMoveOn_data()
    {
        QTest::addColumn<int>("exercise");
        // Exercise 10 is left out, because it never opens another window.
        for (int n = 6; n <= 9; ++n)
            QTest::addRow("%d opens %d", n, n + 1) << n;
    }
    void twoFaultlessQuestionsMoveOn()
    {
        QFETCH(int, exercise);
        queueQuestion("IOOII");
        Form &w = f->showWindow(exercise);
        answerQuestion(w);
        // The second question is queued before the click, because clicking Go on draws the new
        // question at once. Queued later, the draw would fall back to 0.
        queueQuestion("OIIOO");
        F::click(w, "Command2");
        QVERIFY(w.isLoaded());
        // The table is clear and the new question is on the drawing.
        QList<int> shown = F::visibleSlots(w);
        std::sort(shown.begin(), shown.end());
        // "OIIOO" gives slots 6, 2, 3, 9 and 10. The extra parentheses keep the comma inside the
        // braces from splitting the macro argument.
        QCOMPARE(shown, (QList<int>{2, 3, 6, 9, 10}));
        for (int row = 1; row <= 5; ++row) {
            QVERIFY(boxPicture(w, row).isEmpty());
            QVERIFY(F::enabled(w, "Image3", row));
        }
        QVERIFY(!F::enabled(w, "Command2"));

        answerQuestion(w);
        F::click(w, "Command2");
        // After the second faultless question, the only loaded window is the next exercise.
        QCOMPARE(f->program.loadedForms(), std::vector<Form *>{&f->window(exercise + 1)});
        // The counts stay with the window that earned them.
        w.show();
        // Two questions of five right drops give 10.
        QCOMPARE(F::score(w).correct(), 10);
    }

    void exerciseTenNeverMovesOn()
    {
        f->spreadValues();
        Form &w = f->showWindow(10);
        for (int question = 0; question < 10; ++question) {
            answerQuestion(w);
            F::click(w, "Command2");
            QVERIFY(w.isLoaded());
        }
        QCOMPARE(f->program.loadedForms(), std::vector<Form *>{&w});
        // Ten questions of five rows give 50 right answers.
        QCOMPARE(F::score(w).correct(), 50);
    }

    void resetWithAllRowsRightKeepsAvanti()
    {
        queueQuestion("IIOOI");
        Form &w = f->showWindow(7);
        answerQuestion(w);
        // Reset sets the counters back to 0 but leaves the answered rows as they are.
        F::click(w, "MenuAzzera");
        QCOMPARE(F::caption(w, "EtichettaEsatti"), QStringLiteral("0"));
        QCOMPARE(F::caption(w, "EtichettaErrati"), QStringLiteral("0"));
        // Go on stays enabled, because all five rows are still right after the reset.
        QVERIFY(F::enabled(w, "Command2"));
        // Row 3 was 'O', so it holds the outside symbol's picture.
        QCOMPARE(boxPicture(w, 3), QStringLiteral("outside_symbol"));
        QVERIFY(!F::enabled(w, "Image3", 3));

        // Go on still works after the reset and clears the table for a new question.
        F::click(w, "Command2");
        QVERIFY(w.isLoaded());
        QVERIFY(!F::enabled(w, "Command2"));
        QVERIFY(boxPicture(w, 3).isEmpty());
        QCOMPARE(F::visibleSlots(w).size(), 5);
    }
};

QTEST_MAIN(DragDropWindowTest)
#include "DragDropWindowTest.moc"
