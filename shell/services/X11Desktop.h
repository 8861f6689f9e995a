#pragma once

#include <QtGlobal>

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

}  // namespace zorbatel
