#pragma once

#include <QImage>
#include <QString>

namespace zorbatel::assets {

// Colour emoji fonts keep their glyphs as bitmaps about this many pixels
// high. A glyph rendered once at this size loses nothing when reduced, and a
// reduction costs far less than rendering the glyph again at another size.
constexpr int emojiMasterPixelSize = 128;

// True when `family` is installed and holds every visible code point of
// `text`, so that no other font would stand in for a missing glyph.
bool fontDrawsEmoji(const QString &family, const QString &text);

// The glyph drawn with its ink about `pixelSize` pixels tall, cropped to
// the ink; a null image when nothing was drawn.
QImage renderEmoji(const QString &family, const QString &text, int pixelSize);

// The smallest part of `image` that holds all its visible pixels.
QImage croppedToInk(const QImage &image);

}  // namespace zorbatel::assets
