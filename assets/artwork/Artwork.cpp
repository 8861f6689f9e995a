#include "Artwork.h"

namespace zorbatel::assets {

bool paintArtwork(QPainter &, const QRectF &, QStringView) { return false; }

std::optional<QSize> artworkSize(QStringView) { return std::nullopt; }

std::optional<QCursor> artworkCursor(QStringView) { return std::nullopt; }

}  // namespace zorbatel::assets
