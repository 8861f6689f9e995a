/*
 * Sizes a window to a share of the screen in whole twips and centres it, returning top, left,
 * height and width in that order.
 */
#include "ScreenPlacement.h"

#include <cmath>

namespace zorbatel {

WindowPlacement centredShareOfScreen(const QSizeF &screenTwips, std::uint8_t percent)
{
    const double share = percent / 100.0;
    const double height = std::floor(share * screenTwips.height());
    const double width = std::floor(share * screenTwips.width());
    // At 50% of 15001 twips the height is 7500 and the top 3750.5, so the half twip is kept.
    return {(screenTwips.height() - height) / 2, (screenTwips.width() - width) / 2, height, width};
}

}  // namespace zorbatel
