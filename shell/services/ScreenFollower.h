#pragma once

#include <QObject>

class QScreen;

namespace zorbatel {

// Keeps the full-screen and maximized windows of the program on the whole
// screen when the screen changes size, on a bare X server. A window manager or a Wayland compositor does this for its
// windows; with neither, the windows would keep the old size, half off a
// smaller screen. Each window then takes its size as from the desktop.
class ScreenFollower : public QObject {
public:
    ScreenFollower();

    // Fits the windows to their screens now, where no one else does.
    static void fitWindows();

private:
    void watch(QScreen *screen);
};

}  // namespace zorbatel
