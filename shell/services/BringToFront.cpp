#include "BringToFront.h"

#include <QApplication>
#include <QWidget>

namespace zorbatel {

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget *box = QApplication::activeModalWidget(); box && box != &window) {
        box->raise();
        box->activateWindow();
    }
}

}  // namespace zorbatel
