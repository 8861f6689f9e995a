#pragma once

#include "shell/forms/ControlDesign.h"

namespace zorbatel::edition1 {

// The start window: "Zorbatel" and "Avvio" with the balloons, in Arial.
FormDesign startWindowDesign();
// The menu window: ten exercise buttons in two columns and "Esci".
FormDesign menuWindowDesign();

}  // namespace zorbatel::edition1
