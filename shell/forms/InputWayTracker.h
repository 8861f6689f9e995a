#pragma once

#include "shell/record/VisitRecord.h"

#include <QObject>

namespace zorbatel {

// The way the child's last input came, so that an answer it led to can be
// told by it: a drop ends a drag, a mouse button or a finger is a tap or
// click, a key is the keyboard's, or the switch's while scanning (a switch
// interface sends Space or Return). It watches every event of the
// application, before any window sees it; no window has to tell it.
class InputWayTracker : public QObject {
    Q_OBJECT
public:
    InputWayTracker();

    record::AnswerWay lastWay() const { return last_; }
    // Scanning on: keys come from a switch.
    void setKeysFromSwitch(bool on) { keysFromSwitch_ = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    record::AnswerWay last_ = record::AnswerWay::Tap;
    bool keysFromSwitch_ = false;
};

}  // namespace zorbatel
