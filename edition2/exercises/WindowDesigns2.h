#pragma once

#include "core/ExerciseRules.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"
#include "shell/forms/ControlDesign.h"

namespace zorbatel::edition2 {

// The designed window of an exercise: answer buttons for 1..5, the
// drag-and-drop table for 6..10.
FormDesign exerciseWindowDesign(const ExerciseRules &spec);
// The four answer buttons by region code; the right one's picture repeated
// in an image between them.
AnswerDesign answerDesign();
// The four drag symbols, one array indexed by region code.
DragDesign dragDesign();

}  // namespace zorbatel::edition2
