#pragma once

#include <QtGlobal>

namespace zorbatel {

// When the X server goes away under a running program, Qt says "The X11
// connection broke" and calls exit(1). The exit handlers then tear down the
// audio system, also while the sound thread is still inside it (waiting on a
// stalled sound server), and the process aborts with a core file. While one
// of these lives, the program instead ends at once after Qt's line, with the
// same status 1, running no exit handler: with the display gone there is
// nothing left to save or show.
class LostDisplayExit {
public:
    LostDisplayExit();
    ~LostDisplayExit();
    LostDisplayExit(const LostDisplayExit &) = delete;
    LostDisplayExit &operator=(const LostDisplayExit &) = delete;

private:
    static void watch(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler previous_ = nullptr;
};

}  // namespace zorbatel
