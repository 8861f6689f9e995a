#pragma once

#include "core/ExerciseRules.h"
#include "shell/forms/ControlDesign.h"

namespace zorbatel {

class Program;

using ExerciseLookup = const ExerciseRules &(*)(int number);
using ExerciseDesigner = FormDesign (*)(const ExerciseRules &spec);

// Creates the twelve windows of the program's edition: start, menu and the
// ten exercises of the catalogue, each of its kind's window type.
void addProgramWindows(Program &program, ExerciseLookup exercise, ExerciseDesigner design);

}  // namespace zorbatel
