/*
 * Serves vector pictures by name from a fixed table, where each entry gives a design grid size and
 * a drawing function. paintVectorPicture builds a DesignCanvas from the painter, the target and
 * that size, then calls the drawing function. vectorPictureSize gives the size alone without
 * drawing. Both report an unknown name by returning false or nullopt.
 */
#include "VectorPictures.h"

#include "ArrowRight.h"
#include "DesignCanvas.h"
#include "Faces.h"
#include "NamedEntry.h"
#include "PointerPictures.h"
#include "Symbols.h"
#include "TrebleClef.h"

#include <array>

namespace zorbatel::assets {

namespace {

struct VectorPicture {
    const char *name;
    QSize size;
    void (*draw)(QPainter &);
};

constexpr QSize symbolSize(83, 80);
constexpr QSize iconSize(32, 32);

// Lambdas without captures convert to the plain function pointer in VectorPicture, which lets the
// table be constexpr. The six symbols differ only in their DotPlace arguments.
constexpr std::array vectorPictures{
    VectorPicture{"outside_both_symbol", symbolSize,
                  [](QPainter &p) { drawTwoRingSymbol(p, DotPlace::Outside, DotPlace::Outside); }},
    VectorPicture{"inside_red_symbol", symbolSize,
                  [](QPainter &p) { drawTwoRingSymbol(p, DotPlace::Inside, DotPlace::Outside); }},
    VectorPicture{"inside_blue_symbol", symbolSize,
                  [](QPainter &p) { drawTwoRingSymbol(p, DotPlace::Outside, DotPlace::Inside); }},
    VectorPicture{"inside_both_symbol", symbolSize,
                  [](QPainter &p) { drawTwoRingSymbol(p, DotPlace::Inside, DotPlace::Inside); }},
    VectorPicture{"inside_symbol", symbolSize, [](QPainter &p) { drawOneRingSymbol(p, DotPlace::Inside); }},
    VectorPicture{"outside_symbol", symbolSize, [](QPainter &p) { drawOneRingSymbol(p, DotPlace::Outside); }},
    VectorPicture{"smiling_face", iconSize, drawSmilingFace},
    VectorPicture{"frowning_face", iconSize, drawFrowningFace},
    VectorPicture{"laughing_face", iconSize, drawLaughingFace},
    VectorPicture{"sad_face", iconSize, drawSadFace},
    VectorPicture{"arrow_right", iconSize, drawArrowRight},
    VectorPicture{"pointer_arrow", iconSize, drawPointerArrow},
    VectorPicture{"pointer_plane", iconSize, drawPointerPlane},
    VectorPicture{"treble_clef", iconSize, drawTrebleClef},
};

}  // namespace

bool paintVectorPicture(QPainter &painter, const QRectF &target, QStringView name)
{
    const VectorPicture *picture = findNamed(vectorPictures, name);
    if (!picture)
        return false;
    // The canvas lives until the function returns, so it stays in place for the whole of the draw
    // call.
    const DesignCanvas canvas(painter, target, picture->size);
    picture->draw(painter);
    return true;
}

std::optional<QSize> vectorPictureSize(QStringView name)
{
    if (const VectorPicture *picture = findNamed(vectorPictures, name))
        return picture->size;
    return std::nullopt;
}

}  // namespace zorbatel::assets
