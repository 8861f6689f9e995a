#pragma once

#include <QByteArray>

class QWidget;

namespace zorbatel {

// Brings a window of the program back to the user, whatever state it is in:
// out of the minimized state, shown, raised and active. A message box that
// waits for an answer stays in front of it, since that is where the user
// must answer. `activationToken` is the one a later start's launcher gave it
// (see launcherActivationToken()): on X11 its time, or else the time now,
// tells the window manager the user asked; on Wayland the compositor takes
// the token. A Wayland desktop that still keeps the window back (one with no
// activation at all) sees it shown anew, as a new window comes to the front.
void bringToFront(QWidget &window, const QByteArray &activationToken = {});

}  // namespace zorbatel
