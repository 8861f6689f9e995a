/*
 * Makes mouse pointers from the vector pictures of a few names, each with its hot spot. The
 * picture is drawn into a pixmap sized for the screen's pixel ratio while the painter works in 32
 * x 32 logical pixels, so the pointer looks the same size on any screen.
 */
#include "PointerCursors.h"

#include "NamedEntry.h"
#include "VectorPictures.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorbatel::assets {

namespace {

struct PointerDesign {
    const char *name;
    QPoint hotSpot;
};

// The arrow points with its tip; pictures used as pointers act at their middle.
constexpr std::array pointers{
    PointerDesign{"pointer_arrow", {3, 1}},
    PointerDesign{"pointer_plane", {16, 16}},
    PointerDesign{"treble_clef", {16, 16}},
};

// The logical side of every pointer; hot spots are given in these pixels.
constexpr int pointerSide = 32;

}  // namespace

std::optional<QCursor> pointerCursor(QStringView name, qreal devicePixelRatio)
{
    const PointerDesign *pointer = findNamed(pointers, name);
    if (!pointer)
        return std::nullopt;
    // Ratios below 1 are raised to 1, so the pixmap is never smaller than 32 pixels.
    const qreal ratio = std::max<qreal>(1, devicePixelRatio);
    // Example: a ratio of 1.5 gives a 48 x 48 pixmap.
    const int side = int(std::ceil(pointerSide * ratio));
    QPixmap pixmap(side, side);
    // With the ratio set, the painter's coordinates stay in logical pixels, so the picture is
    // drawn into 0..32 at any ratio.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintVectorPicture(painter, QRectF(0, 0, pointerSide, pointerSide), name);
    painter.end();
    return QCursor(pixmap, pointer->hotSpot.x(), pointer->hotSpot.y());
}

}  // namespace zorbatel::assets
