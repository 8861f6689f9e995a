#pragma once

class QWidget;

namespace zorbatel {

// Brings a window of the program back to the user: out of the minimized
// state, shown, raised and active. A message box that waits for an answer
// stays in front of it, since that is where the user must answer.
void bringToFront(QWidget &window);

}  // namespace zorbatel
