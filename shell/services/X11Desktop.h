#pragma once

#include <QPoint>

#include <optional>

class QWidget;

namespace zorbatel {

// What the programs ask of an X11 desktop beyond what Qt offers. Each does
// nothing (or gives nothing) on another platform.

// Asks the window manager to activate the window for a user's request made
// at `userTime` (X server time): a window manager lets a window take the
// keyboard from another only for a request newer than the user's last
// action there, and Qt would name the last event the program itself saw.
void activateForUser(QWidget &window, quint32 userTime);

// The X server's time now.
std::optional<quint32> x11ServerTime();

// Whether a window manager runs on the program's X display.
bool x11WindowManagerRuns();

// Where the top left corner of a shown window is on the screen, in the
// screen's pixels, as the X server has it now: Qt's own idea can be left
// behind when a window manager places a new window.
std::optional<QPoint> x11WindowPlace(const QWidget &window);

}  // namespace zorbatel
