#include "Windows1.h"

#include "exercises/Catalogue1.h"
#include "exercises/WindowDesigns1.h"

#include "shell/Program.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"
#include "shell/windows/MenuWindow.h"
#include "shell/windows/ShellDesigns.h"
#include "shell/windows/StartWindow.h"

namespace zorbatel::edition1 {

void addWindows(Program &program)
{
    program.addForm(std::make_unique<StartWindow>(program, startWindowDesign(Edition::One)));
    program.addForm(std::make_unique<MenuWindow>(program, menuWindowDesign(Edition::One)));
    for (int n = 1; n <= ExerciseCount; ++n) {
        const ExerciseSpec &spec = exercise(n);
        if (spec.kind == ExerciseKind::AnswerButtons)
            program.addForm(std::make_unique<AnswerWindow>(program, exerciseWindowDesign(spec), spec, AnswerButtons::edition1()));
        else
            program.addForm(std::make_unique<DragDropWindow>(program, exerciseWindowDesign(spec), spec, DragSymbols::edition1()));
    }
}

}  // namespace zorbatel::edition1
