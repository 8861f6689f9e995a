#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace zorbatel {

FocusRing::FocusRing(QWidget *client) : QFocusFrame(client), client_(client)
{
    setObjectName(QStringLiteral("focusRing"));
    connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    client->window()->installEventFilter(this);
    hide();
}

void FocusRing::keyboardUsed(QWidget *widget)
{
    QWidget *window = widget->window();
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (auto *ring = window->findChild<FocusRing *>(QStringLiteral("focusRing")))
        ring->follow();
}

void FocusRing::follow()
{
    QWidget *focus = client_->window()->focusWidget();
    const bool inClient = focus && client_->isAncestorOf(focus);
    if (target_ != focus) {
        if (target_)
            target_->removeEventFilter(this);
        target_ = inClient ? focus : nullptr;
        if (target_)
            target_->installEventFilter(this);
    }
    if (!target_ || !target_->isVisible() || !client_->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        hide();
        return;
    }
    const int margin = 2 * Band;
    const QRect place(target_->mapTo(client_, QPoint(0, 0)), target_->size());
    setGeometry(place.adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    // A window given its focus before it showed has the ring at once.
    if (watched == client_->window() && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        follow();
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(Band, Band, -Band, -Band);
    const QRect hole = inner.adjusted(Band, Band, -Band, -Band);
    QRegion white(outer);
    white -= QRegion(inner);
    QRegion black(inner);
    black -= QRegion(hole);
    painter.setClipRegion(white);
    painter.fillRect(outer, Qt::white);
    painter.setClipRegion(black);
    painter.fillRect(inner, Qt::black);
}

}  // namespace zorbatel
