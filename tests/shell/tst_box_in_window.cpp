#include "shell/forms/widgets/FocusRing.h"
#include "shell/services/BoxInWindow.h"
#include "shell/services/BoxWindow.h"
#include "shell/services/CentredBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace zorbatel;

namespace {

// A question box as the programs ask it: Yes (the default) and No.
void makeQuestion(CentredBox &box)
{
    box.setWindowTitle(QStringLiteral("Zorbatel - intersezione"));
    box.setText(QStringLiteral("Vuoi uscire dal programma?"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    fitBoxToDesktop(box);
}

// A program window: a colour of its own, a button where the box will stand
// (with the keyboard), and a shortcut of the window.
struct ProgramWindow {
    QWidget window;
    QPushButton *under = new QPushButton(QStringLiteral("under"), &window);
    QAction *shortcut = new QAction(&window);
    int clicks = 0, shortcuts = 0;

    ProgramWindow()
    {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x80, 0x34));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.setGeometry(40, 30, 1000, 700);
        under->setGeometry(0, 0, 1000, 700);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        window.addAction(shortcut);
        QObject::connect(under, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
        window.show();
        window.activateWindow();
        under->setFocus();
    }
};

QPoint centreOf(const QWidget &widget) { return widget.mapToGlobal(QPoint(widget.width() / 2, widget.height() / 2)); }

bool nearlySame(const QPoint &a, const QPoint &b) { return (a - b).manhattanLength() <= 2; }

// Runs `whileAsked` once the box is up, then asks; returns the button
// pressed. A box still open after it (a check failed) is closed.
QAbstractButton *askWhile(CentredBox &box, QWidget &window, std::function<void()> whileAsked)
{
    QTimer::singleShot(0, &box, [&box, whileAsked] {
        if (QTest::qWaitFor([&box] { return box.isVisible(); }))
            whileAsked();
        if (box.isVisible())
            box.done(QDialog::Rejected);
    });
    return askInsideWindow(box, window);
}

}  // namespace

// The programs' boxes, as windows of their own and drawn inside their window:
// centred on the window, holding the keyboard, and alone in taking input.
class BoxInWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt alone would put the box 10 pixels left and 40 up of the centre.
    void aBoxWindowStandsCentredOnItsWindowAndFollowsIt()
    {
        ProgramWindow program;
        CentredBox box(&program.window);
        makeQuestion(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.isWindow());
        QVERIFY2(nearlySame(centreOf(box), centreOf(program.window)),
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.x()).arg(box.y())));
        // A smaller screen: the window takes a new size, the box its centre.
        program.window.setGeometry(0, 0, 640, 480);
        QTRY_VERIFY(nearlySame(centreOf(box), centreOf(program.window)));
    }

    void aBoxInsideItsWindowAnswersOnlyItsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("keysBefore");
        QTest::newRow("Return: the default") << int(Qt::Key_Return) << int(QMessageBox::Yes) << false;
        QTest::newRow("Escape: no") << int(Qt::Key_Escape) << int(QMessageBox::No) << false;
        QTest::newRow("Escape, the window played by keys") << int(Qt::Key_Escape) << int(QMessageBox::No) << true;
    }
    void aBoxInsideItsWindowAnswersOnlyItsKeys()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        QFETCH(bool, keysBefore);
        ProgramWindow program;
        FocusRing ring(&program.window);
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        if (keysBefore)
            QTest::keyClick(program.under, Qt::Key_Tab);
        QCOMPARE(ring.isVisible(), keysBefore);
        CentredBox box(&program.window);
        makeQuestion(box);
        QWidget *layer = nullptr;
        QAbstractButton *pressed = askWhile(box, program.window, [&] {
            layer = waitingBox();
            QVERIFY(layer);
            QCOMPARE(layer->window(), &program.window);
            QVERIFY(!box.isWindow());
            QVERIFY(program.window.isAncestorOf(&box));
            QVERIFY2(nearlySame(centreOf(box), centreOf(program.window)),
                     qPrintable(QStringLiteral("box at %1,%2").arg(box.x()).arg(box.y())));
            // The box has the keyboard, on its default button.
            QCOMPARE(QApplication::focusWidget(), box.button(QMessageBox::Yes));
            // Nothing else of the window takes a click or a shortcut.
            QTest::mouseClick(program.window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
            // The arrows move between the box's buttons, as in a box window.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), box.button(QMessageBox::No));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), box.button(QMessageBox::Yes));
            QVERIFY(box.isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        QCOMPARE(pressed, box.button(QMessageBox::StandardButton(answer)));
        // The window's keyboard is where it was before the question.
        QCOMPARE(QApplication::focusWidget(), program.under);
        // Keys the box took are the box's, as with a box window: a child who
        // clicked and then pressed Escape sees the window as before.
        QCOMPARE(ring.isVisible(), keysBefore);
        QCOMPARE(program.clicks, 0);
        QCOMPARE(program.shortcuts, 0);
        QVERIFY(!waitingBox());
        QVERIFY(!program.window.findChild<QWidget *>(QStringLiteral("boxLayer")));
        QVERIFY(!box.isVisible());
    }

    // Tab goes round the box's buttons, and only them; the box keeps the
    // desktop's colours, not the window's; assistive tools see the same box.
    void aBoxInsideItsWindowLooksAndTabsAsAWindow()
    {
        ProgramWindow program;
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        CentredBox box(&program.window);
        makeQuestion(box);
        QAccessible::Role asWindow = QAccessible::queryAccessibleInterface(&box)->role();
        QAbstractButton *yes = box.button(QMessageBox::Yes), *no = box.button(QMessageBox::No);
        QAbstractButton *pressed = askWhile(box, program.window, [&] {
            QCOMPARE(box.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
            QVERIFY(box.autoFillBackground());
            QAccessibleInterface *inside = QAccessible::queryAccessibleInterface(&box);
            QCOMPARE(inside->role(), asWindow);
            QVERIFY(!inside->state().invisible);
            QCOMPARE(QAccessible::queryAccessibleInterface(yes)->text(QAccessible::Name), QStringLiteral("Sì"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), no);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), yes);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), no);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        QCOMPARE(pressed, no);
    }

    // The window goes while its box waits (the program ends): the box is
    // given back to its caller, unanswered.
    void aWindowThatGoesLeavesTheBoxUnanswered()
    {
        auto *window = new QWidget;
        window->resize(800, 600);
        window->show();
        CentredBox box(window);
        makeQuestion(box);
        QAbstractButton *pressed = askWhile(box, *window, [window] { delete window; });
        QCOMPARE(pressed, nullptr);
        QVERIFY(!box.parentWidget());
    }
};

QTEST_MAIN(BoxInWindowTest)
#include "tst_box_in_window.moc"
