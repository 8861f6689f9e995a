#pragma once

class QAbstractButton;
class QWidget;

namespace zorbatel {

class CentredBox;

// Shows the box modal over the window it belongs to and returns the button
// pressed: as a window of its own where the desktop places windows and gives
// them the keyboard as the program asks (X11, and a box of no window), drawn
// inside its window where it cannot (Wayland).
QAbstractButton *askWithBox(CentredBox &box);

// Shows a message box drawn inside its window, modal to that window alone,
// and returns the button pressed (none when the program ends meanwhile).
// For desktops where a program can neither place a window of its own nor
// be sure it gets the keyboard (Wayland): the box looks and answers as it
// does as a window (its texts, buttons, Return, Escape and Tab between its
// buttons, the same for assistive tools) and stands centred on the window;
// the rest of the window takes no pointer or key meanwhile.
QAbstractButton *askInsideWindow(CentredBox &box, QWidget &window);

// The box the user must answer now, as a window or inside one; null when
// there is none.
QWidget *waitingBox();

}  // namespace zorbatel
