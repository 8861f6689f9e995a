#pragma once

#include "ControlDesign.h"

#include <QFont>

namespace zorbatel {

// The design fonts on this system: Arial and MS Sans Serif as Liberation Sans,
// Comic Sans MS as Comic Neue. Sizes in points at 96 dpi, as designed, so
// text keeps its proportion to the twips layout.
QFont designFont(const FontDesign &spec);

}  // namespace zorbatel
