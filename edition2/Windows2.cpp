/*
 * Hands edition 2's exercise catalogue and its window design function to the shared
 * addProgramWindows.
 */
#include "Windows2.h"

#include "exercises/Catalogue2.h"
#include "exercises/WindowDesigns2.h"

#include "shell/windows/ProgramWindows.h"

namespace zorbatel::edition2 {

void addWindows(Program &program) { addProgramWindows(program, exercise, exerciseWindowDesign); }

}  // namespace zorbatel::edition2
