// The keyboard in both programs: the order of Tab and the arrow keys, where
// the focus goes after each step of a question, the focus ring, and switch
// scanning.

#include "tests/support/ProgramFixture.h"

#include "shell/Feedback.h"
#include "shell/forms/SwitchScanner.h"
#include "shell/forms/widgets/FocusRing.h"

#include <QDialog>

#include <cmath>

using namespace zorbatel;
using namespace zorbatel::testing;
using V = ScriptedValues;
using F = ProgramFixture;

namespace {

QWidget *focusOf(const Form &form) { return form.window()->focusWidget(); }
QString focusKey(const Form &form)
{
    for (Control *c : form.controls())
        if (c->widget() && c->widget() == focusOf(form))
            return c->key();
    return QStringLiteral("(none)");
}

void press(const Form &form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to the active window, as the window system sends them.
    if (!form.window()->isActiveWindow()) {
        form.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.window()));
    }
    QWidget *target = focusOf(form) ? focusOf(form) : form.window();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The focus keys met by pressing `key` as many times as there are names.
QStringList walk(const Form &form, int key, int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList met;
    for (int i = 0; i < steps; ++i) {
        press(form, key, modifiers);
        met << focusKey(form);
    }
    return met;
}

FocusRing &ringOf(const Form &form) { return *form.window()->findChild<FocusRing *>(); }

double luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A window of the program: "start", "menu", or an exercise by number,
// opened with a first question whose answer is known (edition 2's answer
// windows show slot 6, the drag windows every row in region 1).
Form &openWindow(F &f, const QString &which)
{
    if (which == "start" || which == "menu") {
        Form &form = which == "start" ? f.startWindow() : f.menu();
        form.show();
        return form;
    }
    const int n = which.toInt();
    return n > 5 ? f.open(n, f.rows({1, 1, 1, 1, 1})) : f.edition() == 2 ? f.open(n, {V::slot(6)}) : f.open(n);
}

// Exercise 6 with every row in region 1.
Form &openTable(F &f) { return f.open(6, f.rows({1, 1, 1, 1, 1})); }

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabOrder_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");  // from the focus the window gives, round to it again
        const QStringList rows{"Image3(1)", "Image3(2)", "Image3(3)", "Image3(4)", "Image3(5)"};
        QTest::newRow("2 start") << 2 << "start" << QStringList{"BottoneAvvio"};
        QTest::newRow("2 menu") << 2 << "menu"
                                << QStringList{"Command2", "Command3", "Command4",  "Command5",  "Command6", "Command7",
                                               "Command8", "Command9", "Command11", "Command10", "Command1", "Check1"};
        QTest::newRow("2 answers") << 2 << "1"
                                   << QStringList{"BtFuori", "BtDentroRosso", "BtDentroBlu", "BtDentroEntrambi"};
        QTest::newRow("2 symbols, then boxes")
            << 2 << "6" << QStringList{"Image1(0)", "Image1(1)", "Image1(2)", "Image1(3)"} + rows;
        QTest::newRow("1 start") << 1 << "start" << QStringList{"BottoneAvvio"};
        QTest::newRow("1 menu") << 1 << "menu"
                                << QStringList{"Command2", "Command3", "Command4",  "Command5",  "Command6", "Command7",
                                               "Command8", "Command9", "Command11", "Command10", "Command1"};
        QTest::newRow("1 answers") << 1 << "3" << QStringList{"BtDentro", "BtFuori"};
        QTest::newRow("1 symbols, then boxes") << 1 << "8" << QStringList{"Image1", "Image2"} + rows;
    }

    void tabOrder()
    {
        QFETCH(int, edition);
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        F f(edition);
        Form &form = openWindow(f, window);

        QCOMPARE(focusKey(form), order.first());
        QCOMPARE(walk(form, Qt::Key_Tab, order.size()), order.mid(1) << order.first());
        QStringList back = order;
        std::reverse(back.begin(), back.end());
        QCOMPARE(walk(form, Qt::Key_Tab, order.size(), Qt::ShiftModifier), back);
    }

    void arrowsStayInTheirGroup()
    {
        F f(2);
        Form &form = openTable(f);
        QCOMPARE(walk(form, Qt::Key_Right, 4), (QStringList{"Image1(1)", "Image1(2)", "Image1(3)", "Image1(0)"}));
        QCOMPARE(walk(form, Qt::Key_Up, 1), QStringList{"Image1(3)"});
        F::box(form, 5).widget()->setFocus();
        QCOMPARE(walk(form, Qt::Key_Down, 2), (QStringList{"Image3(1)", "Image3(2)"}));
    }

    // Slot 6 lies inside the red line: BtDentroRosso is right.
    void answerWindowFocusFollowsTheChild()
    {
        F f(2);
        Form &form = f.open(1, {V::slot(6)});
        QCOMPARE(focusKey(form), "BtFuori");

        press(form, Qt::Key_Return);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(focusKey(form), "BtFuori");

        press(form, Qt::Key_Right);
        press(form, Qt::Key_Space);
        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(focusKey(form), "Command2");

        f.nextQuestion({V::slot(1)});
        press(form, Qt::Key_Return);
        QVERIFY(f.visibleSlots(form).contains(1));
        QCOMPARE(focusKey(form), "BtFuori");
        press(form, Qt::Key_Space);
        QCOMPARE(f.score(form).correct(), 2);
    }

    void dragWindowFocusFollowsTheChild_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("edition 1") << 1;
        QTest::newRow("edition 2") << 2;
    }

    // Every row lies in region 1; symbol 0 is wrong everywhere.
    void dragWindowFocusFollowsTheChild()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = openTable(f);
        const QString first = focusKey(form);
        QCOMPARE(first, f.symbol(form, 0).key());

        press(form, Qt::Key_Space);  // picks symbol 0
        QCOMPARE(f.heldSymbol(form), 0);
        QCOMPARE(focusKey(form), "Image3(1)");
        press(form, Qt::Key_Return);  // wrong: counted, still held, still here
        QCOMPARE(F::score(form).wrong(), 1);
        QCOMPARE(f.heldSymbol(form), 0);
        QCOMPARE(focusKey(form), "Image3(1)");
        press(form, Qt::Key_Escape);  // back to the symbol
        QCOMPARE(f.heldSymbol(form), -1);
        QCOMPARE(focusKey(form), first);

        press(form, Qt::Key_Right);
        const QString right = f.symbol(form, 1).key();
        QCOMPARE(focusKey(form), right);
        for (int row = 1; row <= 5; ++row) {
            press(form, Qt::Key_Space);
            QCOMPARE(focusKey(form), QStringLiteral("Image3(%1)").arg(row));
            press(form, Qt::Key_Space);
            QCOMPARE(F::score(form).correct(), row);
            QCOMPARE(focusKey(form), row < 5 ? right : QStringLiteral("Command2"));
        }
        press(form, Qt::Key_Return);  // "avanti": a new question
        QVERIFY(F::box(form, 1).isEnabled());
        QCOMPARE(focusKey(form), first);
    }

    void ringShowsOnlyAfterKeyboardUse()
    {
        F f(2);
        Form &form = f.open(1, {V::slot(6)});
        FocusRing &ring = ringOf(form);
        QVERIFY(ring.isHidden());
        f.click(form, "BtFuori");  // the mouse
        QVERIFY(ring.isHidden());

        press(form, Qt::Key_Tab);
        QVERIFY(!ring.isHidden());
        QWidget *focused = focusOf(form);
        const QRect around(focused->mapTo(ring.parentWidget(), QPoint(0, 0)), focused->size());
        QCOMPARE(ring.geometry(), around.adjusted(-6, -6, 6, 6));

        // The next window opened from the keyboard shows it at once.
        press(form, Qt::Key_Space);
        f.values.queue({V::AnyColour, V::AnyColour, V::AnyColour});
        f.control(form, "mnuEsci").action()->trigger();
        Form &menu = f.menu();
        QVERIFY(menu.isLoaded());
        QVERIFY(!ringOf(menu).isHidden());
    }

    void ringStandsOutOnEveryBackground_data()
    {
        QTest::addColumn<QColor>("background");
        for (size_t i = 0; i < Feedback::BackgroundPalette.size(); ++i)
            QTest::addRow("colour %zu", i + 1) << Feedback::fromBgr(Feedback::BackgroundPalette[i]);
        QTest::newRow("white") << QColor(Qt::white);
    }

    // Across the ring's left side, some run of at least 3 pixels stands out
    // from the window's background by 3:1 or more.
    void ringStandsOutOnEveryBackground()
    {
        QFETCH(QColor, background);
        F f(2);
        Form &form = openTable(f);
        form.setBackColor(background);
        press(form, Qt::Key_Tab);
        FocusRing &ring = ringOf(form);
        QVERIFY(!ring.isHidden());
        const QImage shot = form.window()->grab().toImage();
        const QPoint left = ring.mapTo(form.window(), QPoint(0, ring.height() / 2));
        int run = 0, longest = 0;
        for (int x = left.x() - 2; x < left.x() + 2 * FocusRing::Band + 2; ++x) {
            run = contrast(shot.pixelColor(x, left.y()), background) >= 3.0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        QVERIFY2(longest >= 3, qPrintable(QStringLiteral("widest clear band %1 px").arg(longest)));
    }

    void scanningStepsThroughTheUsableControls()
    {
        F f(2);
        Form &form = f.open(1, {V::slot(6)});
        SwitchScanner scanner(f.program, 1500);
        QStringList met;
        for (int i = 0; i < 4; ++i) {
            scanner.step();
            met << focusKey(form);
        }
        QCOMPARE(met, (QStringList{"BtDentroRosso", "BtDentroBlu", "BtDentroEntrambi", "BtFuori"}));
        QVERIFY(!ringOf(form).isHidden());

        scanner.step();
        press(form, Qt::Key_Space);  // the switch
        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(focusKey(form), "Command2");

        QDialog box(form.window());
        box.setModal(true);
        box.show();
        scanner.step();
        QCOMPARE(focusKey(form), "Command2");
        box.hide();

        // "avanti" is the only usable control left.
        scanner.step();
        QCOMPARE(focusKey(form), "Command2");
    }

    void scanningMovesByItself()
    {
        F f(1);
        Form &form = f.open(1);
        SwitchScanner scanner(f.program, 500);
        QCOMPARE(focusKey(form), "BtDentro");
        QTRY_COMPARE(focusKey(form), QStringLiteral("BtFuori"));
        QTRY_COMPARE(focusKey(form), QStringLiteral("BtDentro"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
