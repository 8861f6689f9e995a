#pragma once

#include <QImage>
#include <QRect>

namespace zorbatel::assets {

// The smallest rectangle that holds every pixel of an ARGB32 image at least
// as opaque as `minimumAlpha`; empty when there is none.
QRect inkBounds(const QImage &image, int minimumAlpha);

}  // namespace zorbatel::assets
