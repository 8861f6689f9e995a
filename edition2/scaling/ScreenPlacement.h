#pragma once

#include <QSizeF>

#include <cstdint>

namespace zorbatel {

// A window's outer place and size, twips.
struct WindowPlacement {
    double top = 0;
    double left = 0;
    double height = 0;
    double width = 0;
};

// `percent` of the screen in each direction, whole twips, centred. The
// centring keeps a half twip rather than shifting the window by rounding.
WindowPlacement centredShareOfScreen(const QSizeF &screenTwips, std::uint8_t percent);

}  // namespace zorbatel
