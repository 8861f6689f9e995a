#include "SwitchScanner.h"

#include "Form.h"
#include "widgets/FocusRing.h"

#include "shell/Program.h"
#include "shell/services/BoxInWindow.h"

#include <QApplication>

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
        stepping_ = true;
        FocusRing::keyboardUsed(window);
        (*it)->moveFocus(true);
        stepping_ = false;
        return;
    }
}

}  // namespace zorbatel
