#include "ProgramWindows.h"

#include "MenuWindow.h"
#include "ShellDesigns.h"
#include "StartWindow.h"

#include "shell/Program.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"

namespace zorbatel {

void addProgramWindows(Program &program, ExerciseLookup exercise, ExerciseDesigner design)
{
    const Edition edition = program.edition();
    const bool two = edition == Edition::Two;
    program.addForm(std::make_unique<StartWindow>(program, startWindowDesign(edition)));
    program.addForm(std::make_unique<MenuWindow>(program, menuWindowDesign(edition)));
    for (int n = 1; n <= 10; ++n) {
        const ExerciseRules &spec = exercise(n);
        if (spec.kind == ExerciseKind::AnswerButtons)
            program.addForm(std::make_unique<AnswerWindow>(
                program, design(spec), spec, two ? AnswerButtons::edition2() : AnswerButtons::edition1()));
        else
            program.addForm(std::make_unique<DragDropWindow>(program, design(spec), spec,
                                                             two ? DragSymbols::edition2() : DragSymbols::edition1()));
    }
}

}  // namespace zorbatel
