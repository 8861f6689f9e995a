#pragma once

#include <QString>

#include <array>

namespace zorbatel {

// Which of a control's four values a scaling pass changes: left, top, width,
// height (for a line x1, y1, x2, y2), in that order.
using ScaledValues = std::array<bool, 4>;

// Reads a control's tag. A tag that does not start with "@" scales all four
// values; otherwise each of the letters L, T, W, H anywhere in it (any case)
// switches its value on and every other character is ignored.
ScaledValues scalingDirective(const QString &tag);

}  // namespace zorbatel
