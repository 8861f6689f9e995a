// Time of one scaling pass over each exercise window of edition 2, shown on
// the screen; the drag-and-drop windows are the largest, with about 60
// controls.
#include "edition2/exercises/Catalogue2.h"
#include "edition2/exercises/WindowDesigns2.h"
#include "edition2/scaling/clsResize.h"
#include "shell/Program.h"
#include "shell/forms/Form.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zorbatel;

namespace {

constexpr int Passes = 2000;

// Mean milliseconds of one pass, each pass following a real change of the
// window's size so that every control moves.
double meanPassMilliseconds(Form &window)
{
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    const double designWidth = window.width();
    const double designHeight = window.height();
    qint64 nanoseconds = 0;
    for (int pass = 0; pass < Passes; ++pass) {
        const double grow = pass % 2 == 0 ? 1.5 : 1.2;
        window.setWidth(designWidth * grow);
        window.setHeight(designHeight * grow);
        QElapsedTimer timer;
        timer.start();
        resizer.ResizeControls();
        nanoseconds += timer.nsecsElapsed();
    }
    return nanoseconds / 1e6 / Passes;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testing::ProgramFixture driven(2);
    Program &program = driven.program;

    double slowest = 0;
    for (int number = 1; number <= edition2::ExerciseCount; ++number) {
        Form window(program, edition2::exerciseWindowDesign(edition2::exercise(number)));
        window.show();
        const double milliseconds = meanPassMilliseconds(window);
        std::printf("%-14s %3zu controls  %.3f ms per ResizeControls pass\n", qPrintable(window.name()),
                    window.controls().size(), milliseconds);
        slowest = std::max(slowest, milliseconds);
        window.close();
    }
    std::printf("slowest window: %.3f ms per pass (target under 1 ms)\n", slowest);
    return 0;
}
