#pragma once

namespace zorbatel {
class Program;
}

namespace zorbatel::edition2 {

// Creates the twelve windows of edition 2 in the program.
void addWindows(Program &program);

}  // namespace zorbatel::edition2
