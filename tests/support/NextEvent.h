#pragma once

#include <QCoreApplication>
#include <QTimer>

namespace zorbatel::testing {

// One turn of the event loop: returns once a call posted now is served.
inline void serveNextEvent()
{
    bool served = false;
    QTimer::singleShot(0, [&served] { served = true; });
    while (!served)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace zorbatel::testing
