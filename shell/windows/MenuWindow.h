#pragma once

#include "ProgramWindow.h"

namespace zorbatel {

// FormMenu: one button per exercise, "Esci", and in edition 2 the sounds
// check box and the language menu.
class MenuWindow : public ProgramWindow {
    Q_OBJECT
public:
    MenuWindow(Program &program, FormDesign design) : ProgramWindow(program, std::move(design)) {}

    // The exercise a button opens, or 0 (the names do not follow the
    // numbers at the end of the list).
    static int exerciseOfButton(const QString &buttonName);

protected:
    void Load() override;
    void Click(Control &control) override;
};

}  // namespace zorbatel
