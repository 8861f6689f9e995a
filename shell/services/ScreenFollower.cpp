#include "ScreenFollower.h"

#include "X11Desktop.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace zorbatel {

ScreenFollower::ScreenFollower()
{
    // The services used without windows (a check of speech alone) have no
    // screen to follow.
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        fitWindows();
    });
}

void ScreenFollower::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenFollower::fitWindows);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFollower::fitWindows);
}

void ScreenFollower::fitWindows()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11WindowManagerRuns())
        return;
    // With no window manager nothing holds space for a panel: a maximized
    // window, too, takes the whole screen (and Qt's free area can lag
    // behind a larger screen). A new size takes the state away: it is given
    // back, so the window follows the next change too.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QScreen *screen = window->screen();
        const Qt::WindowStates state = window->windowState();
        if (!window->isVisible() || !screen || !(state & (Qt::WindowFullScreen | Qt::WindowMaximized))
            || window->geometry() == screen->geometry())
            continue;
        window->setGeometry(screen->geometry());
        if (window->windowState() != state)
            window->setWindowState(state);
    }
}

}  // namespace zorbatel
