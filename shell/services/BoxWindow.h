#pragma once

class QMessageBox;

namespace zorbatel {

// Makes a message box a dialog that cannot get lost on any desktop. Window
// managers give a box's title bar a minimize button whatever the box asks
// for (Openbox, and Qt's own title bar on Wayland), and a minimized modal
// box leaves its window blocked with no way back: so the box has no title
// bar of the desktop's, it draws its title itself, as wide as the title
// needs, and a thin edge around it. Called last, once the box has its
// title, text and buttons.
void fitBoxToDesktop(QMessageBox &box);

}  // namespace zorbatel
