/*
 * Loads the font configuration on a thread started at construction; wait or destruction joins it
 * once.
 */
#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace zorbatel {

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace zorbatel
