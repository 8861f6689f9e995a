#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace zorbatel {

namespace {
bool movesOrActs(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}
}  // namespace

FocusRing::FocusRing(QWidget *client) : QFocusFrame(client), client_(client)
{
    setObjectName(QStringLiteral("focusRing"));
    // A child who came here by keyboard goes on seeing where the focus is.
    const QWidget *before = QApplication::activeWindow();
    keyboardUseCarried_ = before && before->testAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    // Keys reach the focused control first; the application sees them all.
    qApp->installEventFilter(this);
    hide();
}

void FocusRing::markKeyboardUse()
{
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    follow();
}

void FocusRing::noteKeyboardUse(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (movesOrActs(key->key()) && !key->isAutoRepeat() && static_cast<QWidget *>(watched)->window() == window())
        markKeyboardUse();
}

void FocusRing::follow()
{
    QWidget *focus = window()->focusWidget();
    const bool inClient = focus && client_->isAncestorOf(focus);
    if (target_ != focus) {
        if (target_)
            target_->removeEventFilter(this);
        target_ = inClient ? focus : nullptr;
        if (target_)
            target_->installEventFilter(this);
    }
    // A window that is not the active one has no focus, whatever control
    // it would give it back to: the ring never marks where keys do not go.
    if (!target_ || !target_->isVisible() || QApplication::activeWindow() != window()
        || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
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
    noteKeyboardUse(watched, event);
    // A window given its focus before it showed has the ring at once.
    if (watched == window() && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        // (Showing a window clears the mark of keyboard use.)
        if (std::exchange(keyboardUseCarried_, false))
            markKeyboardUse();
        follow();
    }
    if (watched == window() && event->type() == QEvent::WindowDeactivate)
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
