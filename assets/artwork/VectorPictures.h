#pragma once

#include <QRectF>
#include <QSize>
#include <QStringView>

#include <optional>

class QPainter;

namespace zorbatel::assets {

// Symbols, faces, the arrow and the pointer pictures, drawn as shapes so
// they are sharp at any size.
bool paintVectorPicture(QPainter &painter, const QRectF &target, QStringView name);
std::optional<QSize> vectorPictureSize(QStringView name);

}  // namespace zorbatel::assets
