#include "StartWindow.h"

#include "shell/Program.h"

namespace zorbatel {

void StartWindow::Load()
{
    if (isEdition2()) {
        if (program().language)
            program().language->LoadLanguageSetting();
        translateAndScale();
    }
    setBackColor(program().feedback().RandomBackColor());
    focusFirst();
}

void StartWindow::Click(Control &control)
{
    if (control.name() == QLatin1String("BottoneAvvio"))
        if (Form *menu = program().form(QStringLiteral("FormMenu")))
            program().passTo(*menu, *this);
}

}  // namespace zorbatel
