#pragma once

#include "shell/record/VisitRecord.h"

#include <QObject>
#include <QPointF>

namespace zorbatel {

// The way the child's last input came, so that an answer it led to can be
// told by it: a press that moves on past the drag distance with its button
// held is a drag, a press that does not is a tap or click (mouse or
// finger), a key is the keyboard's, or the switch's while scanning (a
// switch interface sends Space or Return). It watches the events of the
// whole application before any window sees them; no window has to tell it.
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
    void pressed(const QPointF &place);
    void moved(const QPointF &place, bool held);

    record::AnswerWay last_ = record::AnswerWay::Tap;
    bool keysFromSwitch_ = false;
    bool pressing_ = false;
    QPointF pressPlace_;  // on the screen
};

}  // namespace zorbatel
