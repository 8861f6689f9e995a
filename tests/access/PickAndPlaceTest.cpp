// Pick and place in the drag-and-drop windows of both editions: a click on a
// symbol, then a click on a row's box, must do exactly what the drop of that
// symbol on that box does. Each case plays one way with clicks and keys and
// the other way with drops, from the same draws, and compares all a child
// sees and hears.

#include "tests/support/ProgramFixture.h"

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

using F = ProgramFixture;
namespace exercise = names::exercise;

// Row regions of the question asked: region codes for rows 1..5.
QList<int> rowCodes(int edition) { return edition == 2 ? QList<int>{0, 1, 2, 3, 1} : QList<int>{0, 1, 0, 1, 1}; }

// Exercise 6 opened with those rows.
Form &openTable(F &f) { return f.open(6, f.rows(rowCodes(f.edition()))); }

// A symbol named by a row: "R2" is the right one for row 2, "W2" a wrong one.
int symbolOf(const F &f, const QString &name)
{
    const int right = rowCodes(f.edition())[name.mid(1).toInt() - 1];
    return name.startsWith(u'R') ? right : (right + 1) % f.regionCount();
}

// Plays steps such as "pick:R1 place:1 drop:2:W2 drag:3:R3 escape drawing
// item avanti reset leave".
void play(F &f, Form &w, const QString &steps)
{
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList part = step.split(u':');
        const QString &what = part[0];
        if (what == "pick")
            F::click(f.symbol(w, symbolOf(f, part[1])));
        else if (what == "place")
            F::click(F::box(w, part[1].toInt()));
        else if (what == "drop")
            F::drop(F::box(w, part[1].toInt()), f.symbol(w, symbolOf(f, part[2])));
        else if (what == "drag")
            F::drag(F::box(w, part[1].toInt()), f.symbol(w, symbolOf(f, part[2])));
        else if (what == "escape")
            F::key(w, Qt::Key_Escape);
        else if (what == "drawing")
            F::click(f.drawing(w));
        else if (what == "item")
            F::click(F::control(w, exercise::Slots, F::visibleSlots(w).front()));
        else if (what == "avanti")
            F::click(w, exercise::GoOn);
        else if (what == "reset")
            F::click(w, exercise::Reset);
        else if (what == "leave")
            F::leaveAndComeBack(w);
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

// All that a child sees and hears of the question and the score.
QStringList seen(const F &f, const Form &w)
{
    QStringList facts{
        QStringLiteral("counts '%1' '%2'")
            .arg(F::caption(w, exercise::RightCount), F::caption(w, exercise::WrongCount)),
        QStringLiteral("faces %1 %2").arg(F::visible(w, exercise::RightFace)).arg(F::visible(w, exercise::WrongFace)),
        QStringLiteral("avanti %1").arg(F::enabled(w, exercise::GoOn)),
        QStringLiteral("sounds ") + f.services.sounds.join(u','),
        QStringLiteral("messages %1").arg(f.services.messages.size()),
        QStringLiteral("items %1").arg(QVariant::fromValue(F::visibleSlots(w)).toStringList().join(u',')),
    };
    for (int row = 1; row <= 5; ++row)
        facts << QStringLiteral("row %1: %2 %3 %4")
                     .arg(row)
                     .arg(F::box(w, row).picture())
                     .arg(F::box(w, row).isEnabled())
                     .arg(F::box(w, row).accessibleName());
    return facts;
}

bool showsHeld(const F &f, const Form &w, int held)
{
    if (f.heldSymbol(w) != held)
        return false;
    // The pointer carries the held symbol over the window.
    const bool pointer = w.window()->findChild<QWidget *>(QStringLiteral("client"))->testAttribute(Qt::WA_SetCursor);
    return pointer == (held >= 0);
}

}  // namespace

class PickAndPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheDrop_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("taps");   // clicks and keys
        QTest::addColumn<QString>("drops");  // what they stand for
        QTest::addColumn<QString>("held");   // the symbol held after the taps
        const struct {
            const char *name, *taps, *drops, *held;
        } cases[] = {
            {"right", "pick:R1 place:1", "drop:1:R1", ""},
            {"wrong, counted once, still held", "pick:W1 place:1", "drop:1:W1", "W1"},
            {"wrong, then right on another row", "pick:W1 place:1 place:5", "drop:1:W1 drop:5:W1", ""},
            {"finished row ignores it", "pick:R1 place:1 pick:W1 place:1", "drop:1:R1 drop:1:W1", "W1"},
            {"a box without a symbol held", "place:1 place:2", "", ""},
            {"swap", "pick:W3 pick:R3 place:3", "drop:3:R3", ""},
            {"the held symbol again puts it back", "pick:R2 pick:R2 place:2", "", ""},
            {"Escape puts it back", "pick:R2 escape place:2", "", ""},
            {"the drawing puts it back", "pick:R2 drawing place:2", "", ""},
            {"an item on the drawing puts it back", "pick:R2 item place:2", "", ""},
            {"a drag drops the hold", "pick:W4 drag:4:R4 place:4", "drop:4:R4", ""},
            {"whole table, avanti with a held symbol",
             "pick:R1 place:1 pick:R2 place:2 pick:R3 place:3 pick:R4 place:4 pick:R5 place:5 pick:W1 avanti place:1",
             "drop:1:R1 drop:2:R2 drop:3:R3 drop:4:R4 drop:5:R5 avanti", ""},
            {"counts reset with a held symbol", "pick:W1 place:1 reset place:2", "drop:1:W1 reset", ""},
            {"leaving the window", "pick:R1 leave place:1", "leave", ""},
        };
        for (int edition : {1, 2})
            for (const auto &c : cases)
                QTest::addRow("edition %d, %s", edition, c.name) << edition << c.taps << c.drops << c.held;
    }

    void sameAsTheDrop()
    {
        QFETCH(int, edition);
        QFETCH(QString, taps);
        QFETCH(QString, drops);
        QFETCH(QString, held);
        F tapped(edition);
        F dropped(edition);
        Form &tappedTable = openTable(tapped);
        Form &droppedTable = openTable(dropped);

        play(tapped, tappedTable, taps);
        play(dropped, droppedTable, drops);

        QCOMPARE(seen(tapped, tappedTable), seen(dropped, droppedTable));
        const int heldCode = held.isEmpty() ? -1 : symbolOf(tapped, held);
        QVERIFY(showsHeld(tapped, tappedTable, heldCode));
    }

    // A press and a move past the drag distance is a drag, not a pick.
    void aMovedPressPicksNothing()
    {
        F f(2);
        Form &w = openTable(f);
        F::click(f.symbol(w, 1));
        QCOMPARE(f.heldSymbol(w), 1);
        QWidget *other = f.symbol(w, 2).widget();
        QTest::mousePress(other, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(5 + other->width(), 5));
        QCOMPARE(f.heldSymbol(w), 1);
    }
};

QTEST_MAIN(PickAndPlaceTest)
#include "PickAndPlaceTest.moc"
