#pragma once

#include "shell/Program.h"
#include "shell/forms/ControlDesign.h"

namespace zorbatel {

FormDesign startWindowDesign(Edition edition);
FormDesign menuWindowDesign(Edition edition);

}  // namespace zorbatel
