#include "Main.h"

#include "Program.h"
#include "forms/Form.h"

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

}  // namespace zorbatel
