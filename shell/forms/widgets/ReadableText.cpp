#include "ReadableText.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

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

// The silhouette of what the control draws, grown by `radius` all round and
// filled with one colour.
QImage grownSilhouette(const QPixmap &source, double radius, const QColor &colour)
{
    QImage halo(source.size(), QImage::Format_ARGB32_Premultiplied);
    halo.setDevicePixelRatio(source.devicePixelRatio());
    halo.fill(Qt::transparent);
    QPainter painter(&halo);
    constexpr int directions = 16;
    for (const double reach : {radius, radius / 2}) {
        for (int i = 0; i < directions; ++i) {
            const double angle = 2 * std::numbers::pi * i / directions;
            painter.drawPixmap(QPointF(reach * std::cos(angle), reach * std::sin(angle)), source);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), source.deviceIndependentSize()), colour);
    return halo;
}

}  // namespace

TextHalo::TextHalo(QWidget &text) : text_(&text)
{
    text.installEventFilter(this);
}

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

void TextHalo::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull() || !text_)
        return;
    painter->drawImage(offset, grownSilhouette(source, radius(), haloColour(text_->palette().color(QPalette::Window))));
    painter->drawPixmap(offset, source);
}

}  // namespace zorbatel
