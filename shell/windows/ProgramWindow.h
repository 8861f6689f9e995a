#pragma once

#include "shell/forms/Form.h"

namespace zorbatel {

class Edition;
class Program;

// A window of the program, taking the steps its edition gives every window
// (translation and scaling, or a maximized place) beside its own.
class ProgramWindow : public Form {
    Q_OBJECT
public:
    ProgramWindow(Program &program, FormDesign design);

    Program &program() const { return program_; }

protected:
    Edition &edition() const;

    // The edition's step once the window is on screen; a window that adds
    // its own steps calls this first.
    void Opened() override;
    void Resize() override;

private:
    Program &program_;
};

}  // namespace zorbatel
