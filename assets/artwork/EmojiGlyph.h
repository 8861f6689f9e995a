#pragma once

#include <QImage>
#include <QString>

namespace zorbatel::assets {

// Noto Color Emoji keeps its glyphs as bitmaps of 109 pixels per em, which
// is a font pixel size of 109 for this ink size: drawn at it, a glyph needs
// no scaling. A glyph rendered once at this size loses nothing when reduced,
// and a reduction costs far less than rendering the glyph at another size.
constexpr int emojiMasterPixelSize = 97;

// True when `family` is installed and holds every visible code point of
// `text`, so that no other font would stand in for a missing glyph.
bool fontDrawsEmoji(const QString &family, const QString &text);

// The glyph drawn with its ink about `pixelSize` pixels tall, cropped to
// the ink; a null image when nothing was drawn.
QImage renderEmoji(const QString &family, const QString &text, int pixelSize);

// The smallest part of `image` that holds all its visible pixels.
QImage croppedToInk(const QImage &image);

}  // namespace zorbatel::assets
