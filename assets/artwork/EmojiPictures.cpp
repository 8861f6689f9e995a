/*
 * Builds item pictures from colour emoji glyphs, recoloured and placed in boxes of a design grid,
 * with optional vector decorations beneath or on top. `paintEmojiPicture` looks up the named entry
 * in a fixed table, sets up a `DesignCanvas`, checks that the font has every layer's glyph, and
 * then draws `below`, the layers in table order, and `above`. Each layer's glyph is rendered once
 * per pixel size and kept in QPixmapCache, with smaller sizes reduced from a master rendering.
 * When the font lacks any glyph, a coloured disc with the picture's initial is drawn instead.
 */
#include "EmojiPictures.h"

#include "DesignCanvas.h"
#include "EmojiDecorations.h"
#include "EmojiGlyph.h"
#include "NamedEntry.h"
#include "Recolour.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbatel::assets {

namespace {

// One glyph of a picture: the emoji text, the design-pixel box it is fitted into, the colour rules
// applied to it and a rotation.
struct GlyphLayer {
    const char16_t *glyph;
    QRectF box{0, 0, 32, 32};  // design pixels; the glyph is fitted inside
    std::vector<ColourRule> colours{};
    qreal angle = 0;  // degrees clockwise
};

using Decoration = void (*)(QPainter &);

// A table entry. `size` is the design grid and the natural size; `fallbackColour` fills the
// initial disc; `below` and `above` draw under and over all layers.
struct EmojiPicture {
    const char *name;
    QColor fallbackColour;
    std::vector<GlyphLayer> layers;
    QSize size{32, 32};
    Decoration below = nullptr;
    Decoration above = nullptr;
};

// Source colour bands of the Noto emoji that get repainted.
constexpr float orangeFrom = 15, orangeTo = 45;
// Hue bands in degrees of the source glyphs' colours that the rules below pick out for repainting.
constexpr float greenFrom = 60, greenTo = 170;

// Shared by both dinosaur entries, which take green source hues to hue 174.
const std::vector<ColourRule> turquoise{{.hueFrom = greenFrom, .hueTo = greenTo, .hue = 174}};
// Yellow body to orange-red, dark stripes to white.
const std::vector<ColourRule> clownColours{
    {.hueFrom = 35, .hueTo = 70, .hue = 16, .saturation = 1},
    {.lightTo = 0.3f, .minSaturation = 0, .saturation = 0, .lightnessShift = 0.9f}};

const std::vector<EmojiPicture> &pictures()
{
    // Built on first call and kept for the program's life; `findNamed` scans it in order and
    // returns the first entry whose name matches.
    static const std::vector<EmojiPicture> all{
        {"panda", Qt::black, {{u"🐼"}}},
        {"teddy_bear",
         QColor(128, 110, 40),
         {{u"🧸", {0, 0, 32, 32}, {{.hueFrom = 5, .hueTo = 40, .hue = 44, .saturation = 0.45f}}}}},
        {"dinosaur", QColor(20, 180, 170), {{u"🦕", {0, 0, 32, 32}, turquoise}}},
        {"turquoise_dinosaur", QColor(20, 180, 170), {{u"🦕", {0, 0, 32, 32}, turquoise}}},
        {"red_horse",
         QColor(210, 30, 30),
         {{u"🐎",
           {0, 0, 32, 32},
           {{.hueFrom = 10, .hueTo = 50, .hue = 2, .saturation = 0.8f, .lightnessScale = 0.85f}}}}},
        {"green_butterfly",
         QColor(40, 170, 60),
         {{u"🦋",
           {0, 0, 32, 32},
           {{.hueFrom = orangeFrom, .hueTo = orangeTo, .downTo = 0.55f, .hue = 118, .lightnessScale = 0.85f},
            {.hueFrom = orangeFrom, .hueTo = orangeTo, .hue = 358}}}}},
        {"butterfly",
         QColor(40, 100, 220),
         {{u"🦋", {0, 0, 32, 32}, {{.hueFrom = orangeFrom, .hueTo = orangeTo, .hue = 212}}}}},
        {"mouse_face",
         QColor(90, 90, 90),
         {{u"🐭", {0, 0, 32, 32}, {{.hueFrom = 320, .hueTo = 15, .hue = 0, .saturation = 0, .lightnessScale = 0.25f}}}}},
        {"duck_face", QColor(250, 200, 30), {{u"🐥", {0, 7, 32, 25}}}, {32, 32}, nullptr, drawSailorCap},
        {"crab", QColor(230, 60, 30), {{u"🦀"}}},
        {"cat_face",
         QColor(60, 60, 60),
         {{u"🐱",
           {0, 0, 32, 32},
           {{.hueFrom = 10, .hueTo = 38, .saturation = 0, .lightnessScale = 0.2f},
            {.hueFrom = 38, .hueTo = 65, .saturation = 0, .lightnessShift = 0.3f}}}}},
        {"yellow_fish",
         QColor(240, 210, 30),
         {{u"🐟", {0, 0, 32, 32}, {{.hueFrom = 180, .hueTo = 230, .lightFrom = 0.5f, .hue = 50, .saturation = 0.95f}}}}},
        {"insect",
         QColor(20, 150, 150),
         {{u"🦗", {0, 0, 32, 32}, {{.hueFrom = 0, .hueTo = 60, .hue = 178, .saturation = 0.6f}}}}},
        {"tropical_fish",
         QColor(250, 120, 30),
         {{u"🐠", {0, 5, 32, 27}, {{.hueFrom = 30, .hueTo = 70, .rainbowAcross = true}}}},
         {32, 32},
         nullptr,
         drawBubbles},
        {"grey_cat", QColor(130, 130, 130), {{u"🐈", {0, 0, 32, 32}, {{.minSaturation = 0, .saturation = 0.04f}}}}},
        {"clownfish",
         QColor(240, 80, 30),
         {{u"🐠", {0, 0, 22, 17}, clownColours},
          {u"🐠", {19, 8, 22, 17}, clownColours},
          {u"🐠", {2, 16, 20, 16}, clownColours}},
         {41, 32}},
        {"caterpillar", QColor(110, 190, 40), {{u"🐛", {0, 0, 41, 32}, {}, -45}}, {41, 32}},
        {"terrier",
         QColor(150, 150, 150),
         {{u"🐕", {0, 0, 32, 32}, {{.minSaturation = 0, .saturation = 0.03f}}}},
         {32, 32},
         nullptr,
         drawRedCollar},
        {"jay",
         QColor(40, 90, 200),
         {{u"🦜",
           {2, 0, 28, 27},
           {{.hueFrom = greenFrom, .hueTo = greenTo, .hue = 215},
            {.hueFrom = 330, .hueTo = 20, .saturation = 0.15f, .lightnessShift = 0.45f}}}},
         {32, 32},
         nullptr,
         drawLeafyBranch},
        {"camel", QColor(200, 150, 70), {{u"🐪"}}},
        {"bluebird", QColor(60, 140, 230), {{u"🐦", {2, 2, 26, 26}}}, {32, 32}, nullptr, drawBareTwig},
        {"turtle", QColor(60, 170, 60), {{u"🐢"}}, {32, 32}, nullptr, drawRedCrest},
        {"fawn",
         QColor(100, 60, 30),
         {{u"🦌", {0, 0, 32, 32}, {{.hueFrom = 0, .hueTo = 50, .lightnessScale = 0.62f}}}}},
        {"balloons",
         QColor(30, 150, 40),
         {{u"🎈", {0, 0, 22, 30}, {{.hueFrom = 340, .hueTo = 20, .saturation = 0.05f, .lightnessScale = 0.35f}}},
          {u"🎈",
           {10, 2, 22, 30},
           {{.hueFrom = 340, .hueTo = 20, .hue = 125, .saturation = 0.7f, .lightnessScale = 0.8f}}}}},
        {"waving_boy",
         QColor(210, 40, 40),
         {{u"🙋‍♂️",
           {0, 0, 32, 32},
           {{.hueFrom = 140, .hueTo = 200, .hue = 2, .saturation = 0.8f},
            {.hueFrom = 5, .hueTo = 40, .lightTo = 0.45f, .lightnessScale = 0.45f}}}}},
    };
    // Several entries put two or three layers into one picture, each in its own box, as in the
    // clownfish and balloons, or widen the grid to 41 x 32.
    return all;
}

// Scales `content` to the largest size that fits `box` with its aspect kept, then centres it.
// Example: 50 x 25 into a 32 x 32 box at the origin gives 32 x 16 at (0, 8).
QRectF fitted(QSizeF content, const QRectF &box)
{
    content.scale(box.size(), Qt::KeepAspectRatio);
    QRectF result(QPointF(), content);
    result.moveCenter(box.center());
    return result;
}

// Renders the glyph, recolours it and, for a rotated layer, turns it and crops again, since
// rotation enlarges the image with empty corners. A null image passes straight through.
QImage renderedLayer(const GlyphLayer &layer, const QString &family, int pixelSize)
{
    QImage glyph = renderEmoji(family, QString::fromUtf16(layer.glyph), pixelSize);
    if (glyph.isNull())
        return glyph;
    recolour(glyph, layer.colours);
    if (layer.angle != 0)
        glyph = croppedToInk(glyph.transformed(QTransform().rotate(layer.angle), Qt::SmoothTransformation));
    return glyph;
}

// The layer's glyph with its ink about `pixelSize` pixels tall. Rendering and
// recolouring cost far more than drawing, and every window repaints the same
// pictures at the same sizes: each is made once per size, and below the
// master size as a reduction of the master.
QPixmap layerGlyph(const GlyphLayer &layer, const QString &family, const QString &layerKey, int pixelSize)
{
    // The caller's key holds family, picture name and layer index; the size is appended so each
    // size has its own entry.
    const QString key = layerKey + u':' + QString::number(pixelSize);
    QPixmap glyph;
    if (QPixmapCache::find(key, &glyph))
        return glyph;
    // At or above the master size the glyph is rendered directly; below it, the master is fetched
    // through the same function, itself cached, and reduced. Example: a master of 100 x 90 asked
    // at 40 gives 41.2 x 37.1, so 41 x 37.
    if (pixelSize >= emojiMasterPixelSize) {
        glyph = QPixmap::fromImage(renderedLayer(layer, family, pixelSize));
    } else {
        const QPixmap master = layerGlyph(layer, family, layerKey, emojiMasterPixelSize);
        const QSizeF reduced = QSizeF(master.size()) * pixelSize / emojiMasterPixelSize;
        // A null master leaves `glyph` null; the max with 1 keeps very small requests from scaling
        // to zero width or height.
        if (!master.isNull())
            glyph = master.scaled(std::max(1, qRound(reduced.width())), std::max(1, qRound(reduced.height())),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmapCache::insert(key, glyph);
    return glyph;
}

// Draws in design pixels; the glyph is made at the device resolution of its
// box, so it stays sharp however large the picture is shown.
void paintLayer(QPainter &painter, const GlyphLayer &layer, const QString &family, const QString &layerKey)
{
    // The layer box mapped through the full device transform, so the glyph is made at the pixels
    // it will cover.
    const QRectF deviceBox = painter.deviceTransform().mapRect(layer.box);
    const qreal rotationGrowth = layer.angle == 0 ? 1.0 : 1.3;
    // The longer side, enlarged by 1.3 for a rotated layer so that it keeps its size after
    // rotation and cropping. Example: a 41 x 32 box at scale 1 with a rotation gives ceil(41 *
    // 1.3) = 54; the floor is 8.
    const int pixelSize = std::max(8, int(std::ceil(std::max(deviceBox.width(), deviceBox.height()) * rotationGrowth)));
    const QPixmap glyph = layerGlyph(layer, family, layerKey, pixelSize);
    if (glyph.isNull())
        return;
    // The glyph is drawn at its own aspect ratio, centred in the box, rather than stretched to
    // fill it.
    painter.drawPixmap(fitted(glyph.size(), layer.box), glyph, QRectF(glyph.rect()));
}

void paintInitialDisc(QPainter &painter, const EmojiPicture &picture)
{
    const QSizeF size = picture.size;
    const qreal side = std::min(size.width(), size.height()) - 2;
    const QRectF disc = fitted({side, side}, QRectF(QPointF(), size));
    painter.setPen(QPen(picture.fallbackColour.darker(160), 1.2));
    painter.setBrush(picture.fallbackColour);
    painter.drawEllipse(disc);

    QFont font;
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath letter;
    // The letter is laid out at 100 pixels only to get a precise outline; the transform below
    // scales it to the disc.
    letter.addText(0, 0, font, QString(QChar(picture.name[0]).toUpper()));
    const QRectF letterBox = letter.boundingRect();
    // The letter's height is made 55 percent of the disc's, and its box centre is moved onto the
    // disc's centre.
    const qreal scale = disc.height() * 0.55 / letterBox.height();
    QTransform place;
    place.translate(disc.center().x(), disc.center().y());
    place.scale(scale, scale);
    place.translate(-letterBox.center().x(), -letterBox.center().y());
    painter.setPen(Qt::NoPen);
    const QColor &fill = picture.fallbackColour;
    // Rec. 601 luma weights. Example: (250, 200, 30) gives about 196, above 150, so the letter is
    // black; a black disc gives 0, so white.
    const bool paleDisc = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue() > 150;
    painter.setBrush(paleDisc ? Qt::black : Qt::white);
    painter.drawPath(place.map(letter));
}

// Every layer must be drawable, so a picture never mixes real glyphs with missing ones.
bool fontDrawsAll(const EmojiPicture &picture, const QString &family)
{
    return std::all_of(picture.layers.begin(), picture.layers.end(), [&family](const GlyphLayer &layer) {
        return fontDrawsEmoji(family, QString::fromUtf16(layer.glyph));
    });
}

}  // namespace

bool paintEmojiPicture(QPainter &painter, const QRectF &target, QStringView name, const QString &family)
{
    const EmojiPicture *picture = findNamed(pictures(), name);
    if (!picture)
        return false;
    // The canvas restores the painter when it goes out of scope, including on the early return
    // below.
    const DesignCanvas canvas(painter, target, picture->size);
    // Layer pixmaps are usually resized when drawn, so smooth filtering keeps them from looking
    // blocky.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!fontDrawsAll(*picture, family)) {
        paintInitialDisc(painter, *picture);
        return true;
    }
    if (picture->below)
        picture->below(painter);
    for (std::size_t i = 0; i < picture->layers.size(); ++i)
        paintLayer(painter, picture->layers[i], family,
                   QStringLiteral("zorbatel-emoji:%1:%2:%3").arg(family, QLatin1String(picture->name)).arg(i));
    if (picture->above)
        picture->above(painter);
    return true;
}

std::optional<QSize> emojiPictureSize(QStringView name)
{
    // Reports the design grid size, 32 x 32 unless the entry sets another, e.g. 41 x 32.
    if (const EmojiPicture *picture = findNamed(pictures(), name))
        return picture->size;
    return std::nullopt;
}

}  // namespace zorbatel::assets
