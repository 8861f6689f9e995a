#pragma once

#include "ProgramWindow.h"

namespace zorbatel {

// FormAvvio: the title screen with its one "Avvio" button.
class StartWindow : public ProgramWindow {
    Q_OBJECT
public:
    using ProgramWindow::ProgramWindow;

protected:
    void connectControls() override;
    void Load() override;
};

}  // namespace zorbatel
