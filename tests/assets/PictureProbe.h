#pragma once

// Pixel measures for checking how pictures came out.

#include "assets/Pictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <functional>

namespace zorbatel::testing {

inline QImage transparentCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The picture painted through the public entry point, filling `size`.
inline QImage rendered(const QString &name, QSize size)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    assets::paint(painter, QRectF(QPointF(), size), name);
    return image;
}

inline bool hasVisiblePixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

inline bool hasSeveralColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; ++y)
        for (int x = 0; x < image.width() && colours.size() < 3; ++x)
            colours.insert(image.pixel(x, y));
    return colours.size() >= 3;
}

// Share of the clearly coloured, visible pixels whose hue lies in the band
// (degrees; wraps round when from > to).
inline double hueShare(const QImage &image, int from, int to)
{
    int coloured = 0, inBand = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(image.pixel(x, y));
            if (colour.alpha() < 200 || colour.hslSaturation() < 90 || colour.lightness() < 40
                || colour.lightness() > 225)
                continue;
            ++coloured;
            const int hue = colour.hslHue();
            inBand += from <= to ? (hue >= from && hue <= to) : (hue >= from || hue <= to);
        }
    return coloured == 0 ? 0.0 : double(inBand) / coloured;
}

// Mean difference per channel between two images of one size, 0 to 255.
inline double meanDifference(const QImage &a, const QImage &b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return total / (4.0 * a.width() * a.height());
}

// Sum of squared colour steps between neighbouring pixels, over the pairs
// that `takePair(x)` accepts for horizontal neighbours x and x + 1 (and the
// same for rows).
inline double stepEnergy(
    const QImage &image, const std::function<bool(int)> &takePair = [](int) { return true; })
{
    const auto step = [](QRgb a, QRgb b) {
        const double r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b),
                     al = qAlpha(a) - qAlpha(b);
        return r * r + g * g + bl * bl + al * al;
    };
    double energy = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            if (takePair(x))
                energy += step(image.pixel(x, y), image.pixel(x + 1, y));
            if (takePair(y))
                energy += step(image.pixel(x, y), image.pixel(x, y + 1));
        }
    return energy;
}

}  // namespace zorbatel::testing
