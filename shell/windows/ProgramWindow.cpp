/*
 * Forwards each program window's opening and resizing to the program's edition, which applies the
 * steps every window shares.
 */
#include "ProgramWindow.h"

#include "shell/Program.h"

namespace zorbatel {

ProgramWindow::ProgramWindow(Program &program, FormDesign design) : Form(program, std::move(design)), program_(program)
{}

Edition &ProgramWindow::edition() const { return program_.edition(); }

void ProgramWindow::Opened() { edition().windowOpened(*this); }

void ProgramWindow::Resize() { edition().windowResized(*this); }

}  // namespace zorbatel
