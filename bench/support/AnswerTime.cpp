/*
 * Times one answer in milliseconds: the answer runs, the window is grabbed so it paints, and the
 * next posted event is served.
 */
#include "AnswerTime.h"

#include "shell/forms/Form.h"
#include "tests/support/NextEvent.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

namespace zorbatel::bench {

double timedAnswer(Form &window, const std::function<void()> &answer)
{
    QElapsedTimer timer;
    timer.start();
    answer();
    const QPixmap painted = window.window()->grab();
    testing::serveNextEvent();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace zorbatel::bench
