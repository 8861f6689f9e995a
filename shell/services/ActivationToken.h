#pragma once

#include <QByteArray>

#include <optional>

namespace zorbatel {

// The token a launcher hands a program it starts, so the desktop lets the
// program's window come to the front: XDG_ACTIVATION_TOKEN (Wayland) or
// DESKTOP_STARTUP_ID (X11), empty when there is none. Read before the
// application object is made, which takes DESKTOP_STARTUP_ID away.
QByteArray launcherActivationToken();

// The X server time a startup id carries ("..._TIME<number>"), when it
// carries one.
std::optional<quint32> startupTime(const QByteArray &startupId);

}  // namespace zorbatel
