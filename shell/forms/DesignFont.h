#pragma once

#include "ControlDesign.h"

#include <QFont>

namespace zorbatel {

// The design fonts on this system: Arial and MS Sans Serif as Liberation Sans,
// Comic Sans MS as Comic Neue. Sizes in points at 96 dpi, as designed, so
// text keeps its proportion to the twips layout. A bold design whose family
// lacks letters of `text` (Comic Neue has no Greek or Cyrillic) is taken in
// its regular face: the letters then come from the fallback family, whose
// bold is far heavier than the design family's and would stand out beside
// every other caption.
QFont designFont(const FontDesign &spec, const QString &text = QString());

}  // namespace zorbatel
