#pragma once

#include "core/ExerciseRules.h"
#include "shell/forms/ControlDesign.h"

namespace zorbatel::edition1 {

// The designed window of an exercise: the two answer buttons for 1..5, the
// five-row drag-and-drop table for 6..10. Controls stay at these places
// whatever the screen size.
FormDesign exerciseWindowDesign(const ExerciseRules &spec);

}  // namespace zorbatel::edition1
