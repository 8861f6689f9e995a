#pragma once

#include "shell/forms/ControlDesign.h"

namespace zorbatel::edition2 {

// The start window: "Zorbatel 2", its date and "Avvio" with the panda, in
// Comic Sans MS.
FormDesign startWindowDesign();
// The menu window: the language menu, ten exercise buttons in two columns,
// "Esci" and the sounds check box.
FormDesign menuWindowDesign();

}  // namespace zorbatel::edition2
