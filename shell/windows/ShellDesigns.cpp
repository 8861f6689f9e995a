/*
 * Builds the shared designs of the menu window: an exercise button, the exit button and the window
 * frame. Each is a designated-initializer aggregate, so any field left unset keeps its default
 * value.
 */
#include "ShellDesigns.h"

#include "WindowNames.h"

#include "shell/exercise/ExerciseDesign.h"

namespace zorbatel {

// number is expected to be 1 to 10, since it indexes ExerciseButtons at number - 1. Exercise 9
// therefore takes Command11 and exercise 10 takes Command10, and 5 is the last answer-button
// exercise.
ControlDesign exerciseButton(int number, std::array<int, 4> place)
{
    // Both programs: exercises 1 to 5 answer with buttons, 6 to 10 with symbols.
    const ExerciseKind kind = number <= 5 ? ExerciseKind::AnswerButtons : ExerciseKind::DragAndDrop;
    return {.kind = ControlKind::Button,
            .name = names::menu::ExerciseButtons[static_cast<size_t>(number - 1)],
            .place = place,
            .caption = QStringLiteral("ZORBATEL %1").arg(number),
            .font = FontDesign{QStringLiteral("Arial"), 13.5},
            .accessibleDescription = exercisePurpose(number, kind),
            .keyGroup = menuKeys::Exercises};
}

ControlDesign exitButton(std::array<int, 4> place)
{
    return {.kind = ControlKind::Button,
            .name = names::menu::Exit,
            .place = place,
            .caption = QStringLiteral("Esci"),
            .font = FontDesign{QStringLiteral("Arial"), 18},
            .picture = QStringLiteral("waving_boy"),
            .keyGroup = menuKeys::Exit};
}

FormDesign menuWindowFrame(const QString &accessibleName, int width, int height)
{
    return {.name = names::MenuWindow,
            .width = width,
            .height = height,
            .background = QColor(0, 255, 0),
            .icon = QStringLiteral("panda"),
            .accessibleName = accessibleName};
}

}  // namespace zorbatel
