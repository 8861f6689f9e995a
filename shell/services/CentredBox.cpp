#include "CentredBox.h"

#include <QEvent>
#include <QTimer>

namespace zorbatel {

CentredBox::CentredBox(QWidget *owner) : QMessageBox(owner) {}

void CentredBox::showEvent(QShowEvent *event)
{
    // The box takes its size here, then Qt's own place, before it is on screen.
    QMessageBox::showEvent(event);
    if (QWidget *owner = parentWidget())
        owner->installEventFilter(this);
    centre();
}

bool CentredBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && isVisible()) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            centre();
        else if (event->type() == QEvent::WindowActivate && isWindow() && isModal())
            QTimer::singleShot(0, this, [this] {
                raise();
                activateWindow();
            });
    }
    return QMessageBox::eventFilter(watched, event);
}

void CentredBox::centre()
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    // A window is placed on the screen, a widget inside its owner.
    const QRect area = isWindow() ? owner->window()->geometry() : owner->rect();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

}  // namespace zorbatel
