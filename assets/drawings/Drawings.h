#pragma once

#include <QRectF>
#include <QSize>
#include <QStringView>

#include <optional>

class QPainter;

namespace zorbatel::assets {

// The curve drawings ("red_blue_curves1".."5", "curve1".."5").
bool paintDrawing(QPainter &painter, const QRectF &target, QStringView name);
std::optional<QSize> drawingSize(QStringView name);

}  // namespace zorbatel::assets
