#include "SwitchScanner.h"

#include "Form.h"

#include "shell/Program.h"
#include "shell/services/BoxInWindow.h"

#include <QApplication>
#include <QKeyEvent>

namespace zorbatel {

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
    if (waitingBox())
        return;
    const std::vector<Form *> loaded = program_.loadedForms();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        QWidget *window = (*it)->window();
        if (!window || !window->isVisible())
            continue;
        // A step is the Tab key pressed for the child: the focus moves on in
        // keyboard order and the window shows where it is.
        QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        stepping_ = true;
        QCoreApplication::sendEvent(focus, &tab);
        stepping_ = false;
        return;
    }
}

}  // namespace zorbatel
