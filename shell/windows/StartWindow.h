#pragma once

#include "ProgramWindow.h"

namespace zorbatel {

// FormAvvio: the title screen with its one "Avvio" button.
class StartWindow : public ProgramWindow {
    Q_OBJECT
public:
    StartWindow(Program &program, FormDesign design) : ProgramWindow(program, std::move(design)) {}

protected:
    void Load() override;
    void Click(Control &control) override;
};

}  // namespace zorbatel
