// The keyboard in both programs: the order of Tab and the arrow keys, where
// the focus goes after each step of a question, the focus ring, and switch
// scanning.

#include "tests/support/ProgramFixture.h"

#include "edition1/exercises/ExerciseNames1.h"
#include "edition2/exercises/ExerciseNames2.h"
#include "shell/exercise/ExerciseNames.h"
#include "shell/windows/WindowNames.h"

#include "shell/Feedback.h"
#include "shell/forms/SwitchScanner.h"
#include "shell/forms/widgets/FocusRing.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>

#include <cmath>

using namespace zorbatel;
using namespace zorbatel::testing;
using V = ScriptedValues;
using F = ProgramFixture;
namespace ex = zorbatel::names::exercise;
namespace menu = zorbatel::names::menu;
namespace n1 = zorbatel::names::edition1;
namespace n2 = zorbatel::names::edition2;

namespace {

// The key of member `index` of a control array, as a control tells it.
QString member(const QString &array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Exercise buttons in exercise order 1 to 10, as a QStringList that can be concatenated.
QStringList exerciseButtons() { return QStringList(menu::ExerciseButtons.begin(), menu::ExerciseButtons.end()); }

// The window's own focus widget, known even when the window is not active.
QWidget *focusOf(const Form &form) { return form.window()->focusWidget(); }
// Matches the focus widget against the form's controls. It gives "(none)" when the focus is on no
// control, e.g. on the menu bar, so a mismatch shows clearly.
QString focusKey(const Form &form)
{
    for (Control *c : form.controls())
        if (c->widget() && c->widget() == focusOf(form))
            return c->key();
    return QStringLiteral("(none)");
}

// The window takes the keys, as the window system gives them to it.
void activate(const Form &form)
{
    // Keys reach only the active window, so this waits for the window system to activate it.
    // QVERIFY fails the check on timeout.
    if (QApplication::activeWindow() != form.window()) {
        form.window()->activateWindow();
        QVERIFY(QTest::qWaitFor([&form] { return QApplication::activeWindow() == form.window(); }));
    }
}

void press(const Form &form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    activate(form);
    // Keys go to the focus widget, or to the window itself when nothing has focus.
    QWidget *target = focusOf(form) ? focusOf(form) : form.window();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The focus keys met by pressing `key` as many times as there are names.
QStringList walk(const Form &form, int key, int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Returns one focus key per press, in order.
    QStringList met;
    for (int i = 0; i < steps; ++i) {
        press(form, key, modifiers);
        met << focusKey(form);
    }
    return met;
}

// The one focus ring the window holds.
FocusRing &ringOf(const Form &form) { return *form.window()->findChild<FocusRing *>(); }

double luminance(QColor c)
{
    // Converts an sRGB channel from 0 to 1 into linear light. A channel of 0.5 gives ((0.5 +
    // 0.055) / 1.055)^2.4 ≈ 0.214.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    // The contrast ratio of two relative luminances, the same in either order. White on black
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A window of the program: "start", "menu", or an exercise by number,
// opened with a first question whose answer is known (edition 2's answer
// windows show slot 6, the drag windows every row in region 1).
Form &openWindow(F &f, const QString &which)
{
    // The start window and the menu are just shown, with no question.
    if (which == "start" || which == "menu") {
        Form &form = which == "start" ? f.startWindow() : f.menu();
        form.show();
        return form;
    }
    const int n = which.toInt();
    // Exercises above 5 are tables with every row in region 1. Edition 2's answer windows show
    // slot 6, and edition 1's answer windows take the fixture's default question.
    return n > 5 ? f.open(n, f.rows({1, 1, 1, 1, 1})) : f.edition() == 2 ? f.open(n, {V::slot(6)}) : f.open(n);
}

// Rows "edition 1" and "edition 2".
void editionRows()
{
    // Shared by the data functions that only vary the edition.
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 1") << 1;
    QTest::newRow("edition 2") << 2;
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
        // The first entry is where the window puts the focus, and Tab from the last entry wraps
        // back to it.
        QTest::addColumn<QStringList>("order");  // from the focus the window gives, round to it again
        QStringList rows;
        for (int row = 1; row <= 5; ++row)
            rows << member(ex::DropBoxes, row);
        QTest::newRow("2 start") << 2 << "start" << QStringList{names::start::Go};
        QTest::newRow("2 menu") << 2 << "menu"
                                << exerciseButtons() + QStringList{menu::Exit, menu::Sounds, menu::Voice};
        QTest::newRow("2 answers") << 2 << "1" << QStringList(n2::AnswerButtons.begin(), n2::AnswerButtons.end());
        // Four symbols first, then the five boxes in row order.
        QTest::newRow("2 symbols, then boxes") << 2 << "6"
                                               << QStringList{member(n2::DragSymbols, 0), member(n2::DragSymbols, 1),
                                                              member(n2::DragSymbols, 2), member(n2::DragSymbols, 3)}
                + rows;
        QTest::newRow("1 start") << 1 << "start" << QStringList{names::start::Go};
        QTest::newRow("1 menu") << 1 << "menu" << exerciseButtons() + QStringList{menu::Exit};
        QTest::newRow("1 answers") << 1 << "3" << QStringList{n1::InsideButton, n1::OutsideButton};
        QTest::newRow("1 symbols, then boxes") << 1 << "8" << QStringList{n1::InsideSymbol, n1::OutsideSymbol} + rows;
    }

    void tabOrder()
    {
        QFETCH(int, edition);
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        F f(edition);
        Form &form = openWindow(f, window);

        QCOMPARE(focusKey(form), order.first());
        // Pressing Tab once per entry visits the rest and wraps back. For order a, b, c it meets
        // b, c, a.
        QCOMPARE(walk(form, Qt::Key_Tab, order.size()), order.mid(1) << order.first());
        QStringList back = order;
        std::reverse(back.begin(), back.end());
        // Shift+Tab from a walks backwards: c, b, a, the reversed list.
        QCOMPARE(walk(form, Qt::Key_Tab, order.size(), Qt::ShiftModifier), back);
    }

    void arrowsMoveAsTheWindowIsDrawn_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");  // "symbol N", "box N", "exercise N", "answer N"
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("to");
        // Edition 2's symbols by region code: 1 2 over 0 3.
        QTest::newRow("bottom-left symbol, Left stays") << 2 << "6"
                                                        << "symbol 0" << int(Qt::Key_Left) << "symbol 0";
        // An arrow with no control in its direction leaves the focus where it is, with no
        // wrapping.
        QTest::newRow("bottom-left symbol, Right") << 2 << "6"
                                                   << "symbol 0" << int(Qt::Key_Right) << "symbol 3";
        QTest::newRow("bottom-left symbol, Up") << 2 << "6"
                                                << "symbol 0" << int(Qt::Key_Up) << "symbol 1";
        QTest::newRow("top-right symbol, Left") << 2 << "6"
                                                << "symbol 2" << int(Qt::Key_Left) << "symbol 1";
        QTest::newRow("top-right symbol, Down") << 2 << "6"
                                                << "symbol 2" << int(Qt::Key_Down) << "symbol 3";
        QTest::newRow("top-right symbol, Up stays") << 2 << "6"
                                                    << "symbol 2" << int(Qt::Key_Up) << "symbol 2";
        QTest::newRow("box 2, Down") << 2 << "6"
                                     << "box 2" << int(Qt::Key_Down) << "box 3";
        QTest::newRow("box 1, Up stays") << 2 << "6"
                                         << "box 1" << int(Qt::Key_Up) << "box 1";
        QTest::newRow("answers in a row") << 2 << "1"
                                          << "answer 0" << int(Qt::Key_Right) << "answer 1";
        QTest::newRow("edition 1 symbols") << 1 << "8"
                                           << "symbol 1" << int(Qt::Key_Left) << "symbol 0";
        // The menu: two columns of five, "Esci" under the right one.
        QTest::newRow("menu, Right to the next column") << 2 << "menu"
                                                        << "exercise 1" << int(Qt::Key_Right) << "exercise 6";
        QTest::newRow("menu, Down") << 1 << "menu"
                                    << "exercise 1" << int(Qt::Key_Down) << "exercise 2";
        QTest::newRow("menu, Left back") << 2 << "menu"
                                         << "exercise 8" << int(Qt::Key_Left) << "exercise 3";
        QTest::newRow("menu, Down stays at the column's end") << 2 << "menu"
                                                              << "exercise 10" << int(Qt::Key_Down) << "exercise 10";
    }

    void arrowsMoveAsTheWindowIsDrawn()
    {
        QFETCH(int, edition);
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, to);
        F f(edition);
        Form &form = openWindow(f, window);
        // Parses "kind N". symbol, box and answer are taken as indexes, anything else as exercise
        // N. The exercise button is ExerciseButtons at N - 1, and at() throws for N outside 1 to
        // 10.
        auto control = [&](const QString &which) -> Control & {
            const QString kind = which.section(' ', 0, 0);
            const int n = which.section(' ', 1, 1).toInt();
            if (kind == "symbol")
                return f.symbol(form, n);
            if (kind == "box")
                return F::box(form, n);
            if (kind == "answer")
                return f.answerButton(form, n);
            return F::control(form, names::menu::ExerciseButtons.at(static_cast<size_t>(n - 1)));
        };
        // The focus is placed directly, then exactly one arrow press is made.
        control(from).widget()->setFocus();
        QCOMPARE(walk(form, arrow, 1), QStringList{control(to).key()});
    }

    void returningToTheMenuFocusesTheExerciseLeft()
    {
        F f(2);
        f.menu().show();
        // Scripted colours are queued for the loads that follow.
        f.values.queue({V::AnyColour, V::AnyColour, V::AnyColour});
        Form &exercise = f.openFromMenu(4);
        QVERIFY(exercise.isLoaded());
        F::returnToMenu(exercise);
        QVERIFY(f.menu().isLoaded());
        // Index 3 is exercise 4's button, the one the exercise was opened from.
        QCOMPARE(focusKey(f.menu()), names::menu::ExerciseButtons[3]);
    }

    // However a box is drawn, it takes the keys while open; once it is
    // answered, the keys, the ring and the scan are on the control that had
    // the focus before.
    void focusComesBackAfterEveryBox_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        for (int edition : {1, 2}) {
            QTest::addRow("%d Informazioni", edition) << edition << "1" << names::exercise::About;
            QTest::addRow("%d return question, No", edition) << edition << "7" << names::exercise::Leave;
            QTest::addRow("%d exit question, No", edition) << edition << "menu" << names::menu::Exit;
        }
    }

    void focusComesBackAfterEveryBox()
    {
        QFETCH(int, edition);
        QFETCH(QString, window);
        QFETCH(QString, command);
        F f(edition);
        Form &form = openWindow(f, window);
        // Clears earlier records, so the single message counted below is this step's.
        f.forgetRecords();
        FocusRing &ring = ringOf(form);
        bool ringShownBefore = false, ringHiddenWhileOpen = false;
        // Boxes take the keys. whileBoxOpen notes whether the ring hid, and the answer No keeps
        // the window open.
        f.services.boxesTakeTheKeys = true;
        f.services.whileBoxOpen = [&] { ringHiddenWhileOpen = ring.isHidden(); };
        f.services.answers = {MessageAnswer::No};
        Control &asking = F::control(form, command);
        QString focused;
        // A menu entry is triggered after a Tab, so the focus and the ring are on a control first.
        // A button gets the focus, and beforeBox notes the ring just before the box opens.
        if (asking.action()) {  // a menu command, the focus on a control
            press(form, Qt::Key_Tab);
            focused = focusKey(form);
            ringShownBefore = !ring.isHidden();
            asking.action()->trigger();
        } else {  // a button pressed with Return
            asking.widget()->setFocus();
            focused = focusKey(form);
            f.services.beforeBox = [&] { ringShownBefore = !ring.isHidden(); };
            press(form, Qt::Key_Return);
        }
        QCOMPARE(f.services.messages.size(), size_t(1));
        QVERIFY(ringShownBefore);
        QVERIFY(ringHiddenWhileOpen);

        // Activation comes back asynchronously, so this waits for it.
        QTRY_COMPARE(QApplication::activeWindow(), form.window());
        QCOMPARE(focusKey(form), focused);
        QCOMPARE(QApplication::focusWidget(), focusOf(form));
        QVERIFY(!ring.isHidden());
        const QRect around(focusOf(form)->mapTo(ring.parentWidget(), QPoint(0, 0)), focusOf(form)->size());
        // The ring stands 6 px out on each side. A widget at (10, 20) sized 100x30 gives a ring at
        // (4, 14) sized 112x42.
        QCOMPARE(ring.geometry(), around.adjusted(-6, -6, 6, 6));
    }

    // Slot 6 lies inside the red line: BtDentroRosso is right.
    void answerWindowFocusFollowsTheChild()
    {
        F f(2);
        Form &form = f.open(1, {V::slot(6)});
        QCOMPARE(focusKey(form), n2::AnswerButtons[0]);

        // Return on the first answer button answers wrong for slot 6, and the focus stays on that
        // button.
        press(form, Qt::Key_Return);
        QCOMPARE(f.score(form).wrong(), 1);
        QCOMPARE(focusKey(form), n2::AnswerButtons[0]);

        // Right moves to the next answer button, and Space on it answers right. The focus then
        // moves on to "avanti".
        press(form, Qt::Key_Right);
        press(form, Qt::Key_Space);
        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(focusKey(form), ex::GoOn);

        // With slot 1 queued, Return on "avanti" shows the next question and puts the focus back
        // on the first answer button, which is right for slot 1.
        f.nextQuestion({V::slot(1)});
        press(form, Qt::Key_Return);
        QVERIFY(f.visibleSlots(form).contains(1));
        QCOMPARE(focusKey(form), n2::AnswerButtons[0]);
        press(form, Qt::Key_Space);
        QCOMPARE(f.score(form).correct(), 2);
    }

    void dragWindowFocusFollowsTheChild_data() { editionRows(); }

    // Every row lies in region 1; symbol 0 is wrong everywhere.
    void dragWindowFocusFollowsTheChild()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = openTable(f);
        const QString first = focusKey(form);
        QCOMPARE(first, f.symbol(form, 0).key());

        // Picking a symbol moves the focus to box 1. A heldSymbol of -1 means nothing is held.
        press(form, Qt::Key_Space);  // picks symbol 0
        QCOMPARE(f.heldSymbol(form), 0);
        QCOMPARE(focusKey(form), member(ex::DropBoxes, 1));
        press(form, Qt::Key_Return);  // wrong: counted, still held, still here
        QCOMPARE(F::score(form).wrong(), 1);
        QCOMPARE(f.heldSymbol(form), 0);
        QCOMPARE(focusKey(form), member(ex::DropBoxes, 1));
        press(form, Qt::Key_Escape);  // back to the symbol
        QCOMPARE(f.heldSymbol(form), -1);
        QCOMPARE(focusKey(form), first);

        press(form, Qt::Key_Tab);
        const QString right = f.symbol(form, 1).key();
        QCOMPARE(focusKey(form), right);
        // Each Space picks symbol 1 and the next Space drops it on the next row. After row 5 the
        // focus goes to "avanti" instead of back to the symbol.
        for (int row = 1; row <= 5; ++row) {
            press(form, Qt::Key_Space);
            QCOMPARE(focusKey(form), member(ex::DropBoxes, row));
            press(form, Qt::Key_Space);
            QCOMPARE(F::score(form).correct(), row);
            QCOMPARE(focusKey(form), row < 5 ? right : ex::GoOn);
        }
        press(form, Qt::Key_Return);  // "avanti": a new question
        // The new question enables box 1 again, and the focus returns to the first symbol.
        QVERIFY(F::box(form, 1).isEnabled());
        QCOMPARE(focusKey(form), first);
    }

    void ringShowsOnlyAfterKeyboardUse()
    {
        F f(2);
        Form &form = f.open(1, {V::slot(6)});
        FocusRing &ring = ringOf(form);
        QVERIFY(ring.isHidden());
        // A mouse click leaves the ring hidden; only a key such as Tab shows it.
        f.click(form, n2::AnswerButtons[0]);  // the mouse
        QVERIFY(ring.isHidden());

        press(form, Qt::Key_Tab);
        QVERIFY(!ring.isHidden());
        QWidget *focused = focusOf(form);
        const QRect around(focused->mapTo(ring.parentWidget(), QPoint(0, 0)), focused->size());
        QCOMPARE(ring.geometry(), around.adjusted(-6, -6, 6, 6));

        // The next window opened from the keyboard shows it at once.
        press(form, Qt::Key_Space);
        f.values.queue({V::AnyColour, V::AnyColour, V::AnyColour});
        f.control(form, ex::Leave).action()->trigger();
        Form &menu = f.menu();
        QVERIFY(menu.isLoaded());
        QTRY_VERIFY(!ringOf(menu).isHidden());
    }

    void ringShowsOnTheStartWindowAfterTab_data() { editionRows(); }

    void ringShowsOnTheStartWindowAfterTab()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &start = openWindow(f, "start");
        FocusRing &ring = ringOf(start);
        QVERIFY(ring.isHidden());
        press(start, Qt::Key_Tab);
        QCOMPARE(focusKey(start), names::start::Go);
        QVERIFY(!ring.isHidden());
        const QRect around(focusOf(start)->mapTo(ring.parentWidget(), QPoint(0, 0)), focusOf(start)->size());
        QCOMPARE(ring.geometry(), around.adjusted(-6, -6, 6, 6));
    }

    void ringStandsOutOnEveryBackground_data()
    {
        QTest::addColumn<QColor>("background");
        // One row per palette colour, converted from BGR, plus white.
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
        // The point on the ring's left edge halfway down, in window coordinates.
        const QPoint left = ring.mapTo(form.window(), QPoint(0, ring.height() / 2));
        int run = 0, longest = 0;
        // Scans from 2 px outside the ring across two bands plus 2 px. Any pixel under 3:1 against
        // the background resets the run to 0.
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
        // Steps here are driven by hand with step().
        SwitchScanner scanner(f.program, 1500);
        activate(form);
        QStringList met;
        // From the first answer button, three steps meet the other three answer buttons in order.
        for (int i = 0; i < 3; ++i) {
            scanner.step();
            met << focusKey(form);
        }
        QCOMPARE(met, (QStringList{n2::AnswerButtons[1], n2::AnswerButtons[2], n2::AnswerButtons[3]}));
        QVERIFY(!ringOf(form).isHidden());

        for (int i = 0; i < 3 + 1 + 1; ++i)  // the menu bar's three entries, round to the first two
            scanner.step();
        QCOMPARE(focusKey(form), n2::AnswerButtons[1]);
        press(form, Qt::Key_Space);  // the switch
        QCOMPARE(f.score(form).correct(), 1);
        QCOMPARE(focusKey(form), ex::GoOn);

        // While a modal box is open, a step leaves the window's focus where it was.
        QDialog box(form.window());
        box.setModal(true);
        box.show();
        scanner.step();
        QCOMPARE(focusKey(form), ex::GoOn);
        box.hide();

        // "avanti" is the only usable control left: on to the menu bar.
        scanner.step();
        QVERIFY(form.menuBarHasFocus());
    }

    // Whatever draws the box, the scan steps through its buttons.
    void scanningWalksTheButtonsOfABox()
    {
        F f(2);
        Form &form = f.open(1, {V::slot(6)});
        SwitchScanner scanner(f.program, 1500);
        // A real message box with Yes as its default, which therefore takes the focus first.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No, form.window());
        box.setDefaultButton(QMessageBox::Yes);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(box.focusWidget(), box.button(QMessageBox::Yes));
        scanner.step();
        // Stepping goes from Yes to No, then wraps back to Yes.
        QCOMPARE(box.focusWidget(), box.button(QMessageBox::No));
        scanner.step();
        QCOMPARE(box.focusWidget(), box.button(QMessageBox::Yes));
    }

    // After the last control the scan walks the menu bar; the switch on its
    // "Esci" asks the return question; after the last entry the scan comes
    // back to the first control.
    void scanningReachesTheMenuBar_data() { editionRows(); }

    void scanningReachesTheMenuBar()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = openWindow(f, "1");
        const QString first = focusKey(form);
        activate(form);
        SwitchScanner scanner(f.program, 1500);
        auto *bar = form.window()->findChild<QMenuBar *>();
        QAction *leave = F::control(form, names::exercise::Leave).action();
        // regionCount is the number of answer controls. From the first control, controls - 1 steps
        // reach the last one.
        const auto controls = static_cast<int>(f.regionCount());
        for (int i = 1; i < controls; ++i)
            scanner.step();
        QVERIFY(!form.menuBarHasFocus());
        QStringList entries;
        for (int i = 0; i < 3; ++i) {
            scanner.step();
            QVERIFY(form.menuBarHasFocus());
            entries << bar->activeAction()->text().trimmed();
        }
        QCOMPARE(entries, (QStringList{"Azzera conteggio", "Informazioni", "Esci"}));
        QCOMPARE(bar->activeAction(), leave);
        scanner.step();
        // The fourth step after the last control leaves the menu bar for the first control.
        QVERIFY(!form.menuBarHasFocus());
        QCOMPARE(focusKey(form), first);

        // From the first control, controls - 1 steps reach the last control and three more reach
        // "Esci". With 4 controls that makes 6 steps.
        for (int i = 0; i < controls + 3 - 1; ++i)
            scanner.step();
        QCOMPARE(bar->activeAction(), leave);
        f.services.answers = {MessageAnswer::No};
        // The switch on "Esci" asks once; the answer No keeps the window loaded.
        QTest::keyClick(bar, Qt::Key_Space);  // the switch
        QCOMPARE(f.services.messages.size(), size_t(1));
        QVERIFY(form.isLoaded());
    }

    // F10 walks the menu bar, and the entry chosen stands out: white letters
    // on black, where the mouse's passing keeps the desktop's look.
    void menuBarShowsTheKeyboardsChoice()
    {
        F f(2);
        Form &form = openTable(f);
        auto *bar = form.window()->findChild<QMenuBar *>();
        QAction *reset = F::control(form, names::exercise::Reset).action();
        const QRect entry = bar->actionGeometry(reset);
        // setActiveAction without the keyboard draws the entry as the mouse's passing does, for
        // comparison.
        bar->setActiveAction(reset);  // as the mouse's passing
        const QImage hovered = bar->grab(entry).toImage();
        bar->setActiveAction(nullptr);

        // F10 focuses the menu bar on its first entry, Reset.
        press(form, Qt::Key_F10);
        QVERIFY(form.menuBarHasFocus());
        QCOMPARE(bar->activeAction(), reset);
        const QImage chosen = bar->grab(entry).toImage();
        // The hovered entry is not black at its top middle. The keyboard's choice is white there
        // and black at its left middle, with white letter pixels on the middle row.
        QVERIFY(hovered.pixelColor(entry.width() / 2, 1) != Qt::black);
        QCOMPARE(chosen.pixelColor(entry.width() / 2, 1), QColor(Qt::white));
        QCOMPARE(chosen.pixelColor(3, entry.height() / 2), QColor(Qt::black));
        int whiteLetters = 0;
        for (int x = 0; x < chosen.width(); ++x)
            whiteLetters += chosen.pixelColor(x, chosen.height() / 2) == Qt::white ? 1 : 0;
        QVERIFY(whiteLetters > 0);
        // Escape leaves the menu bar.
        press(form, Qt::Key_Escape);
        QVERIFY(!form.menuBarHasFocus());
    }

    void scanningMovesByItself()
    {
        F f(1);
        Form &form = f.open(1);
        // The scanner moves by itself here; QTRY waits until the focus goes to Outside and then
        // back to Inside.
        SwitchScanner scanner(f.program, 500);
        QCOMPARE(focusKey(form), n1::InsideButton);
        QTRY_COMPARE(focusKey(form), n1::OutsideButton);
        QTRY_COMPARE(focusKey(form), n1::InsideButton);
    }
};

// Builds the application object and runs every private slot.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
