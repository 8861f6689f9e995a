/*
 * Runs the entry routine's steps in a fixed order, and raises the window loaded last when a second
 * start asks for it.
 */
#include "Main.h"

#include "Program.h"
#include "forms/Form.h"
#include "services/BringToFront.h"

namespace zorbatel {

bool Main(Program &program, bool anotherCopyRuns)
{
    // Checked before seeding, so an ending copy touches neither the random source nor the edition.
    if (program.edition().runsOnce() && anotherCopyRuns)
        return false;
    program.random().seedFromClock();
    program.edition().started();
    program.startWindow().show();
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
