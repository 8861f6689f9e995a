#pragma once

#include "core/ExerciseRules.h"
#include "shell/forms/ControlDesign.h"

namespace zorbatel::edition2 {

// The designed window of an exercise: answer buttons for 1..5, the
// drag-and-drop table for 6..10.
FormDesign exerciseWindowDesign(const ExerciseRules &spec);

}  // namespace zorbatel::edition2
