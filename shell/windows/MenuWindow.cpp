#include "MenuWindow.h"

#include "shell/Program.h"

namespace zorbatel {

int MenuWindow::exerciseOfButton(const QString &buttonName)
{
    static const char *const buttons[] = {"Command2", "Command3", "Command4", "Command5",  "Command6",
                                          "Command7", "Command8", "Command9", "Command11", "Command10"};
    for (int i = 0; i < 10; ++i)
        if (buttonName == QLatin1String(buttons[i]))
            return i + 1;
    return 0;
}

void MenuWindow::Load()
{
    if (isEdition2()) {
        if (program().language) {
            program().language->MLSFillMenuLanguages(*this);
            program().language->TranslateWindow(*this);
        }
        if (Control *sounds = control(QStringLiteral("Check1")))
            sounds->setChecked(program().SoundsEnabled == -1);
        scale();
    }
    setBackColor(program().feedback().RandomBackColor());
    if (Control *sounds = control(QStringLiteral("Check1")))
        sounds->setBackground(backColor());
    focusFirst();
}

void MenuWindow::Click(Control &control)
{
    const QString &name = control.name();
    if (name == QLatin1String("Command1")) {
        program().ConfirmExit(*this);
    } else if (name == QLatin1String("Check1")) {
        program().SoundsEnabled = control.isChecked() ? -1 : 0;
    } else if (name == QLatin1String("mnuLanguage")) {
        if (program().language)
            program().language->SwitchLanguage(*this, control.index());
    } else if (const int exercise = exerciseOfButton(name)) {
        program().passTo(program().exerciseWindow(exercise), *this);
    }
}

}  // namespace zorbatel
