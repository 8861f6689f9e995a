#pragma once

#include <QCursor>
#include <QStringView>

#include <optional>

namespace zorbatel::assets {

// The mouse pointer of that name drawn for screens of `devicePixelRatio`:
// always 32 x 32 device-independent pixels, with its hot spot given in them.
std::optional<QCursor> pointerCursor(QStringView name, qreal devicePixelRatio);

}  // namespace zorbatel::assets
