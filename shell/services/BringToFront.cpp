/*
 * Brings a window forward in steps. It leaves the minimized state and is shown and raised. On
 * Wayland the compositor gets the token, and a later check re-shows the window if it is still not
 * active. Elsewhere the window, then any waiting modal box, is activated, and on X11 the window
 * manager also gets a user time.
 */
#include "BringToFront.h"

#include "ActivationToken.h"
#include "X11Desktop.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zorbatel {

namespace {

// Time for the compositor to answer an activation.
constexpr int ActivationWaitMs = 500;

void activateOnWayland(QWidget &window, const QByteArray &activationToken)
{
    // Qt hands the compositor the token it finds here at the next activation.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.activateWindow();
    QTimer::singleShot(ActivationWaitMs, &window, [shown = QPointer<QWidget>(&window)] {
        if (shown && shown->isVisible() && !shown->isActiveWindow()) {
            shown->hide();
            shown->show();
        }
    });
}

}  // namespace

void bringToFront(QWidget &window, const QByteArray &activationToken)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        activateOnWayland(window, activationToken);
        return;
    }
    window.activateWindow();
    QWidget *box = QApplication::activeModalWidget();
    if (box && box != &window) {
        box->raise();
        box->activateWindow();
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto time = startupTime(activationToken);
    // A startup id with no time falls back to the server's time now; with neither, no user time is
    // sent.
    if (!time)
        time = x11ServerTime();
    if (time)
        activateForUser(box && box != &window ? *box : window, *time);
}

}  // namespace zorbatel
