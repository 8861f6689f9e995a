#include "Drawings.h"

namespace zorbatel::assets {

bool paintDrawing(QPainter &, const QRectF &, QStringView) { return false; }

std::optional<QSize> drawingSize(QStringView) { return std::nullopt; }

}  // namespace zorbatel::assets
