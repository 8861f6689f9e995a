#include "Main.h"

#include "Program.h"
#include "forms/Form.h"
#include "services/BringToFront.h"

namespace zorbatel {

bool Main(Program &program, bool anotherCopyRuns)
{
    const bool edition2 = program.edition() == Edition::Two;
    if (edition2 && anotherCopyRuns)
        return false;
    program.random().seedFromClock();
    if (edition2)
        program.SoundsEnabled = -1;
    if (Form *start = program.form(QStringLiteral("FormAvvio")))
        start->show();
    return true;
}

void showCurrentWindow(Program &program, const QByteArray &activationToken)
{
    const std::vector<Form *> loaded = program.loadedForms();
    if (loaded.empty())
        return;
    if (QWidget *window = loaded.back()->window())
        bringToFront(*window, activationToken);
}

}  // namespace zorbatel
