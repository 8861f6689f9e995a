#pragma once

#include <QCursor>
#include <QRectF>
#include <QSize>
#include <QStringView>

#include <optional>

class QPainter;

namespace zorbatel::assets {

// Item pictures, symbols, faces, arrows and shell pictures.
bool paintArtwork(QPainter &painter, const QRectF &target, QStringView name);
std::optional<QSize> artworkSize(QStringView name);
std::optional<QCursor> artworkCursor(QStringView name);

}  // namespace zorbatel::assets
