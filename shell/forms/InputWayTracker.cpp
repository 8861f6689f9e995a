/*
 * Keeps the way of the latest input from every event the application delivers. A mouse press or
 * touch start marks a tap and remembers its place on the screen. A later move that is at least the
 * drag distance away, with the left button held or the finger down, turns it into a drag, and a
 * release ends the press. A drop also counts as a drag, and a key press counts as the keyboard's
 * or the switch's, by the flag. Events are only watched, never consumed.
 */
#include "InputWayTracker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

namespace zorbatel {

namespace {

// Where on the screen a mouse event happened, from the place where it is
// delivered (a window system's pointer state may lag behind an event).
QPointF screenPlace(const QObject *receiver, const QMouseEvent &mouse)
{
    if (receiver->isWidgetType())
        return static_cast<const QWidget *>(receiver)->mapToGlobal(mouse.position());
    if (const auto *window = qobject_cast<const QWindow *>(receiver))
        return window->mapToGlobal(mouse.position());
    return mouse.globalPosition();
}

}  // namespace

InputWayTracker::InputWayTracker() { QCoreApplication::instance()->installEventFilter(this); }

void InputWayTracker::pressed(const QPointF &place)
{
    last_ = record::AnswerWay::Tap;
    pressing_ = true;
    pressPlace_ = place;
}

// As a picture starts its drag: the button held past the drag distance.
void InputWayTracker::moved(const QPointF &place, bool held)
{
    // The distance is Manhattan: with a drag distance of 10, a move 6 right and 5 down (11) is a
    // drag, while 6 right and 3 down (9) is not.
    if (pressing_ && held && (place - pressPlace_).manhattanLength() >= QApplication::startDragDistance())
        last_ = record::AnswerWay::Drag;
}

bool InputWayTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pressed(screenPlace(watched, *static_cast<QMouseEvent *>(event)));
        break;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        moved(screenPlace(watched, *mouse), mouse->buttons() & Qt::LeftButton);
        break;
    }
    case QEvent::MouseButtonRelease:
        // Once the button is released, later moves can no longer make a drag.
        pressing_ = false;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            break;
        const QPointF place = touch->points().first().globalPosition();
        event->type() == QEvent::TouchBegin ? pressed(place) : moved(place, true);
        break;
    }
    case QEvent::Drop:
        last_ = record::AnswerWay::Drag;
        break;
    case QEvent::KeyPress:
        last_ = keysFromSwitch_ ? record::AnswerWay::Switch : record::AnswerWay::Keyboard;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zorbatel
