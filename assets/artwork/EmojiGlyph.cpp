/*
 * Turns a single emoji string into a cropped image by drawing it with a colour emoji font and
 * cutting away the empty margin. `fontDrawsEmoji` should be asked first: rendering alone cannot
 * tell whether the wanted font or a substitute drew the glyph.
 */
#include "EmojiGlyph.h"

#include "InkBounds.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

namespace zorbatel::assets {

namespace {

// These join or restyle other code points and draw nothing themselves, so they are skipped when
// checking that the font covers the text.
constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t variationSelector16 = 0xFE0F;

// An emoji's ink fills a little less than its em square.
int fontSizeForInk(int inkPixelSize) { return std::max(4, inkPixelSize * 9 / 8); }

QFont emojiFont(const QString &family, int inkPixelSize)
{
    QFont font(family);
    font.setPixelSize(fontSizeForInk(inkPixelSize));
    // NoFontMerging stops Qt from borrowing a missing glyph from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

bool fontDrawsEmoji(const QString &family, const QString &text)
{
    // At the master size, so the font is loaded once for both the check and
    // the rendering.
    const QFont font = emojiFont(family, emojiMasterPixelSize);
    // QFontInfo reports the family actually matched; a different name means the wanted family is
    // not installed.
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0)
        return false;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return false;
    for (char32_t codePoint : text.toUcs4())
        if (codePoint != zeroWidthJoiner && codePoint != variationSelector16 && !raw.supportsCharacter(codePoint))
            return false;
    return true;
}

QImage renderEmoji(const QString &family, const QString &text, int pixelSize)
{
    const int fontSize = fontSizeForInk(pixelSize);
    // The canvas is twice the font size each way so that glyphs reaching outside their em square
    // are not clipped before cropping.
    QImage canvas(fontSize * 2, fontSize * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(emojiFont(family, pixelSize));
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    painter.end();
    return croppedToInk(canvas);
}

QImage croppedToInk(const QImage &image)
{
    // Pixels with alpha below 8 count as empty, so faint antialiasing fringes do not widen the
    // crop.
    const QRect ink = inkBounds(image, 8);
    return ink.isNull() ? QImage() : image.copy(ink);
}

}  // namespace zorbatel::assets
