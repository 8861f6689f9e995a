/*
 * Scans every pixel of an image and keeps the extremes of the rows and columns whose alpha reaches
 * the threshold, returning them as a rectangle or an empty rectangle when none do.
 */
#include "InkBounds.h"

#include <algorithm>

namespace zorbatel::assets {

QRect inkBounds(const QImage &image, int minimumAlpha)
{
    // Start values are placed beyond the image, so any hit pixel replaces them and `right` stays
    // -1 only when nothing was hit.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // The scan lines are read as 32-bit pixels, so the image must be in a 32-bit ARGB format.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < minimumAlpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The two-corner QRect constructor includes both corner pixels, so a single hit pixel gives a
    // 1 x 1 rectangle.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace zorbatel::assets
