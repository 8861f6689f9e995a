#include "Edition2.h"

namespace zorbatel::edition2 {

Edition2::Edition2(Services &services, RandomSource &random)
    : program_(Edition::Two, services, random), language_(program_)
{
    program_.language = &language_;
    program_.scaling = &resizer_;
    addWindows(program_);
}

Edition2::~Edition2()
{
    // The windows go last, with the program: leave them nothing to call.
    program_.language = nullptr;
    program_.scaling = nullptr;
}

}  // namespace zorbatel::edition2
