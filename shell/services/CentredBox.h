#pragma once

#include <QMessageBox>

namespace zorbatel {

// A message box centred on the widget it belongs to, and kept there while
// that widget moves or changes size (a screen change). Qt places a box only
// roughly: it takes off a guessed window frame, 10 pixels to the left and 40
// up, that the programs' borderless windows do not have. As a window of its
// own the box also takes the keyboard back whenever its window is activated
// while it waits, since only the box can be answered then.
class CentredBox : public QMessageBox {
    Q_OBJECT
public:
    explicit CentredBox(QWidget *owner = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre();
};

}  // namespace zorbatel
