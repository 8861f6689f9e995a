#pragma once

#include <memory>
#include <vector>

namespace zorbatel {

class Form;
class Program;

// The twelve windows of the program's edition, in this order: start, menu,
// and the ten exercises of its catalogue, each of its kind's window class.
std::vector<std::unique_ptr<Form>> makeProgramWindows(Program &program);

}  // namespace zorbatel
