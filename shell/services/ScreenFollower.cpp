#include "ScreenFollower.h"

#include "X11Desktop.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace zorbatel {

ScreenFollower::ScreenFollower()
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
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
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QScreen *screen = window->screen();
        if (!window->isVisible() || !screen)
            continue;
        const Qt::WindowStates state = window->windowState();
        if (state & Qt::WindowFullScreen && window->geometry() != screen->geometry())
            window->setGeometry(screen->geometry());
        else if (state & Qt::WindowMaximized && window->geometry() != screen->availableGeometry())
            window->setGeometry(screen->availableGeometry());
    }
}

}  // namespace zorbatel
