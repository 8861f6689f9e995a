/*
 * Reads a launcher's activation token and the X server time in a startup id.
 */
#include "ActivationToken.h"

#include <QtGlobal>

namespace zorbatel {

QByteArray launcherActivationToken()
{
    const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : wayland;
}

std::optional<quint32> startupTime(const QByteArray &startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    // The digits follow the five characters of the last "_TIME", so "x_TIME1234" gives 1234; any
    // non-digit after them makes toUInt fail.
    const quint32 time = startupId.mid(at + 5).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return time;
}

}  // namespace zorbatel
