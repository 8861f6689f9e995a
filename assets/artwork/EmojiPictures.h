#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

class QPainter;

namespace zorbatel::assets {

// The colour emoji font the item pictures are drawn from.
inline constexpr char systemEmojiFamily[] = "Noto Color Emoji";

// Item pictures and shell pictures made from colour emoji, repainted where
// the wanted colours differ. When `family` cannot draw a picture's glyphs,
// a coloured disc with the picture's initial stands in for it.
bool paintEmojiPicture(QPainter &painter, const QRectF &target, QStringView name, const QString &family);
std::optional<QSize> emojiPictureSize(QStringView name);

}  // namespace zorbatel::assets
