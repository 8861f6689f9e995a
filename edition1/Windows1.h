#pragma once

namespace zorbatel {
class Program;
}

namespace zorbatel::edition1 {

// Creates the twelve windows of edition 1 in the program.
void addWindows(Program &program);

}  // namespace zorbatel::edition1
