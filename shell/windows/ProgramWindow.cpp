#include "ProgramWindow.h"

#include "shell/Program.h"

namespace zorbatel {

bool ProgramWindow::isEdition2() const { return program().edition() == Edition::Two; }

void ProgramWindow::translateAndScale()
{
    if (program().language)
        program().language->TranslateWindow(*this);
    scale();
}

void ProgramWindow::scale()
{
    if (!program().scaling)
        return;
    program().scaling->AttachAndSizeToScreen(*this, 75);
    // Activate covers the screen; covering it already here lets the window
    // appear at its final size, not at three quarters and then grow (each
    // change of a shown window's size costs a round trip to the window system).
    coverScreen();
}

void ProgramWindow::coverScreen()
{
    const QSizeF screen = program().services().screenSizeTwips();
    setTop(0);
    setLeft(0);
    setHeight(screen.height());
    setWidth(screen.width());
}

void ProgramWindow::Activate()
{
    if (!isEdition2())
        return;
    coverScreen();
    Activated();
}

void ProgramWindow::Resize()
{
    if (program().scaling)
        program().scaling->ResizeControls();
}

}  // namespace zorbatel
