/*
 * Builds the program's windows from its edition's designs: the start window, then the menu, then
 * one window for each exercise 1 to 10. Each exercise's kind chooses between an answer-button
 * window and a drag-and-drop window, and the caller receives ownership of the whole list.
 */
#include "ProgramWindows.h"

#include "MenuWindow.h"
#include "StartWindow.h"

#include "shell/Program.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"

namespace zorbatel {

std::vector<std::unique_ptr<Form>> makeProgramWindows(Program &program)
{
    const Edition &edition = program.edition();
    std::vector<std::unique_ptr<Form>> windows;
    windows.push_back(std::make_unique<StartWindow>(program, edition.startWindowDesign()));
    windows.push_back(std::make_unique<MenuWindow>(program, edition.menuWindowDesign()));
    for (int n = 1; n <= 10; ++n) {
        const ExerciseRules &spec = edition.exercise(n);
        FormDesign design = edition.exerciseWindowDesign(spec);
        // Any kind other than AnswerButtons gets a drag-and-drop window.
        if (spec.kind == ExerciseKind::AnswerButtons)
            windows.push_back(std::make_unique<AnswerWindow>(program, std::move(design), spec, edition.answerDesign()));
        else
            windows.push_back(std::make_unique<DragDropWindow>(program, std::move(design), spec, edition.dragDesign()));
    }
    return windows;
}

}  // namespace zorbatel
