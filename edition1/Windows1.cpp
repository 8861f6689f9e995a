/*
 * Passes edition 1's exercise lookup and its exercise window designer to the shared
 * addProgramWindows, which creates the program's windows from them.
 */
#include "Windows1.h"

#include "exercises/Catalogue1.h"
#include "exercises/WindowDesigns1.h"

#include "shell/windows/ProgramWindows.h"

namespace zorbatel::edition1 {

void addWindows(Program &program) { addProgramWindows(program, exercise, exerciseWindowDesign); }

}  // namespace zorbatel::edition1
