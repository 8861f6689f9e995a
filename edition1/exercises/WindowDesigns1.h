#pragma once

#include "core/ExerciseRules.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"
#include "shell/forms/ControlDesign.h"

namespace zorbatel::edition1 {

// The designed window of an exercise: the two answer buttons for 1..5, the
// five-row drag-and-drop table for 6..10. Controls stay at these places
// whatever the screen size.
FormDesign exerciseWindowDesign(const ExerciseRules &spec);
// The two answer buttons, inside and outside; the right one repeated in a
// box of its own between them.
AnswerDesign answerDesign();
// The two drag symbols, inside and outside.
DragDesign dragDesign();

}  // namespace zorbatel::edition1
