#pragma once

class QMenuBar;
class QWidget;

namespace zorbatel {

class Control;

// Makes the widget (or menu action) of a control's kind and routes what the
// user does with it to the control's signals. `parent` is the window's
// client area or the control's container; menus go on `menuBar`, a menu
// entry into the menu of its container. False when a menu entry has no
// menu to go into.
bool makeControlWidget(Control &control, QWidget *parent, QMenuBar *menuBar);

}  // namespace zorbatel
