#include "SwitchScanner.h"

#include "Form.h"

#include "shell/Program.h"
#include "shell/services/BoxInWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace zorbatel {

namespace {
// A key pressed for the child where `widget` has the focus.
void press(QWidget *widget, Qt::Key key)
{
    QWidget *target = widget->focusWidget() ? widget->focusWidget() : widget;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

QAction *lastEntry(const QMenuBar &bar)
{
    const QList<QAction *> entries = bar.actions();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if ((*it)->isVisible() && !(*it)->isSeparator())
            return *it;
    return nullptr;
}
}  // namespace

SwitchScanner::SwitchScanner(Program &program, int intervalMs) : program_(program)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &SwitchScanner::step);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (!stepping_)
            timer_.start();
    });
    timer_.start();
}

void SwitchScanner::step()
{
    stepping_ = true;
    // A box, or a menu dropped down, has the keys: the scan walks its
    // buttons or entries, whatever draws them (a window of its own, or a
    // layer inside its window).
    if (QWidget *box = waitingBox())
        press(box, Qt::Key_Tab);
    else if (QWidget *menu = QApplication::activePopupWidget())
        press(menu, Qt::Key_Down);
    else if (Form *form = windowOnScreen())
        stepIn(*form);
    stepping_ = false;
}

Form *SwitchScanner::windowOnScreen() const
{
    const std::vector<Form *> loaded = program_.loadedForms();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->window() && (*it)->window()->isVisible())
            return *it;
    return nullptr;
}

// A step is the Tab key pressed for the child: the focus moves on in
// keyboard order and the window shows where it is. After the last control
// the scan walks the menu bar's entries, then comes back to the first.
void SwitchScanner::stepIn(Form &form)
{
    QWidget *window = form.window();
    const auto *bar = window->findChild<QMenuBar *>();
    if (form.menuBarHasFocus()) {
        if (bar->activeAction() != lastEntry(*bar)) {
            press(window, Qt::Key_Right);
            return;
        }
        press(window, Qt::Key_Escape);
        form.focusFirst();
        return;
    }
    if (bar && lastEntry(*bar) && form.focusOnLastUsable()) {
        form.enterMenuBar();
        return;
    }
    press(window, Qt::Key_Tab);
}

}  // namespace zorbatel
