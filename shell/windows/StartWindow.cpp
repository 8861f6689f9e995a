/*
 * The start window's Go button passes on to the menu. Loading reads the language setting, lets the
 * edition load the window, then picks a random background and sets the focus.
 */
#include "StartWindow.h"

#include "WindowNames.h"

#include "shell/Program.h"

namespace zorbatel {

void StartWindow::connectControls()
{
    if (Control *go = control(names::start::Go))
        connect(go, &Control::clicked, this, [this] { program().passTo(program().menuWindow(), *this); });
}

void StartWindow::Load()
{
    edition().loadLanguageSetting();
    edition().loadWindow(*this);
    setBackColor(program().feedback().RandomBackColor());
    focusFirst();
}

}  // namespace zorbatel
