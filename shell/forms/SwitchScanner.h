#pragma once

#include <QObject>
#include <QTimer>

namespace zorbatel {

class Form;
class Program;

// Single-switch scanning: the focus steps by itself through the usable
// controls of the window on screen, in keyboard order, then through the
// entries of its menu bar, and the switch (which sends Space or Return)
// activates the focused one. While a box is open it steps through the box's
// buttons, in a dropped-down menu through its entries. After each move of the
// focus by another hand it gives the child a whole interval before stepping on.
class SwitchScanner : public QObject {
    Q_OBJECT
public:
    SwitchScanner(Program &program, int intervalMs);

    // One step of the scan, as the interval's end makes it.
    void step();

private:
    Form *windowOnScreen() const;
    void stepIn(Form &form);

    Program &program_;
    QTimer timer_;
    bool stepping_ = false;
};

}  // namespace zorbatel
