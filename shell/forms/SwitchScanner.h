#pragma once

#include <QObject>
#include <QTimer>

namespace zorbatel {

class Program;

// Single-switch scanning: the focus steps by itself through the usable
// controls of the window on screen, in keyboard order, and the switch (which
// sends Space or Return) activates the focused one. It waits while a message
// box is open, and after each move of the focus by another hand it gives the
// child a whole interval before stepping on.
class SwitchScanner : public QObject {
    Q_OBJECT
public:
    SwitchScanner(Program &program, int intervalMs);

    // One step of the scan, as the interval's end makes it.
    void step();

private:
    Program &program_;
    QTimer timer_;
    bool stepping_ = false;
};

}  // namespace zorbatel
