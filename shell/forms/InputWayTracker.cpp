#include "InputWayTracker.h"

#include <QCoreApplication>
#include <QEvent>

namespace zorbatel {

InputWayTracker::InputWayTracker() { QCoreApplication::instance()->installEventFilter(this); }

bool InputWayTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Drop:
        last_ = record::AnswerWay::Drag;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        last_ = record::AnswerWay::Tap;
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
