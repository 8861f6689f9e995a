#include "ReadableText.h"

#include "assets/artwork/InkBounds.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorbatel {

namespace {

// A very light tint of the window colour: dark text on it stays far above
// the contrast that easy reading needs, whatever the colour.
QColor haloColour(const QColor &window)
{
    constexpr double tint = 0.2;
    const auto mix = [](int channel) { return static_cast<int>(std::lround(255 * (1 - tint) + channel * tint)); };
    return QColor(mix(window.red()), mix(window.green()), mix(window.blue()));
}

// Relative luminance and contrast ratio as the readability guidelines define them.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text this far from its background reads well bare, with room to spare
// over the 4.5:1 that easy reading needs; only darker colours get a halo.
constexpr double BareTextContrast = 7;

}  // namespace

TextHalo::TextHalo(QWidget &text) : text_(&text) { text.installEventFilter(this); }

double TextHalo::radius() const
{
    // About a tenth of the letters' height, never thinner than a few pixels.
    return text_ ? std::max(3.0, QFontInfo(text_->font()).pixelSize() / 10.0) : 0.0;
}

QRectF TextHalo::boundingRectFor(const QRectF &rect) const
{
    const double reach = std::ceil(radius());
    return rect.adjusted(-reach, -reach, reach, reach);
}

bool TextHalo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateBoundingRect();
    return QGraphicsEffect::eventFilter(watched, event);
}

void TextHalo::makeHalo(const QImage &drawn, double radius, const QColor &colour)
{
    halo_ = QImage();
    // Where the control draws anything at all, device pixels.
    const QRect inked = assets::inkBounds(drawn, 1);
    if (inked.isEmpty())
        return;
    // The silhouette of what the control draws, drawn again all round each
    // pixel's place and filled with one colour.
    const double ratio = drawn.devicePixelRatio();
    const int reach = static_cast<int>(std::ceil(radius * ratio));
    QImage letters = drawn.copy(inked);
    letters.setDevicePixelRatio(1);
    QImage halo(inked.size() + QSize(2 * reach, 2 * reach), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    QPainter painter(&halo);
    constexpr int directions = 16;
    for (const double step : {radius * ratio, radius * ratio / 2}) {
        for (int i = 0; i < directions; ++i) {
            const double angle = 2 * std::numbers::pi * i / directions;
            painter.drawImage(QPointF(reach + step * std::cos(angle), reach + step * std::sin(angle)), letters);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(halo.rect(), colour);
    painter.end();
    halo.setDevicePixelRatio(ratio);
    halo_ = halo;
    haloPlace_ = QPointF(inked.topLeft() - QPoint(reach, reach)) / ratio;
}

void TextHalo::draw(QPainter *painter)
{
    // The halo is pale, made for the designed dark letters: a window colour
    // light enough for black ones needs none.
    if (!text_ || contrast(Qt::black, text_->palette().color(QPalette::Window)) >= BareTextContrast) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    // Controls repaint often unchanged (a check box on hovering): the halo is
    // made again only when what they draw changes.
    const QImage drawn = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor colour = haloColour(text_->palette().color(QPalette::Window));
    const size_t drawing = qHashBits(drawn.constBits(), size_t(drawn.sizeInBytes()), qHash(drawn.size()));
    if (drawing != madeFor_ || colour != haloColour_) {
        makeHalo(drawn, radius(), colour);
        madeFor_ = drawing;
        haloColour_ = colour;
    }
    if (!halo_.isNull())
        painter->drawImage(QPointF(offset) + haloPlace_, halo_);
    painter->drawPixmap(offset, source);
}

}  // namespace zorbatel
