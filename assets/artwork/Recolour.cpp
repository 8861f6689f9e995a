/*
 * Repaints an image pixel by pixel from a list of colour rules. recolour converts the image to
 * 32-bit ARGB and skips fully transparent pixels. For each other pixel, ruleFor picks the first
 * rule whose height band and HSL band hold it, and applied rebuilds the colour from that rule,
 * keeping the pixel's alpha. The row's share of the height selects rules, and the column's share
 * drives rainbow hues.
 */
#include "Recolour.h"

#include <QColor>

#include <algorithm>

namespace zorbatel::assets {

namespace {

bool holds(const ColourRule &rule, float hue, float saturation, float lightness)
{
    if (saturation < rule.minSaturation || lightness < rule.lightFrom || lightness > rule.lightTo)
        return false;
    if (rule.minSaturation <= 0 && saturation <= 0)  // a grey has no hue to test
        return true;
    if (rule.hueFrom <= rule.hueTo)
        return hue >= rule.hueFrom && hue <= rule.hueTo;
    // Wrapped band: with hueFrom 330 and hueTo 30, hue 350 passes the first test and hue 10 the
    // second.
    return hue >= rule.hueFrom || hue <= rule.hueTo;
}

const ColourRule *ruleFor(std::span<const ColourRule> rules, const QColor &colour, float down)
{
    float hue = 0, saturation = 0, lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    hue = std::max(hue, 0.0f) * 360;  // greys report -1
    for (const ColourRule &rule : rules)
        if (down >= rule.downFrom && down <= rule.downTo && holds(rule, hue, saturation, lightness))
            return &rule;
    return nullptr;
}

QColor applied(const ColourRule &rule, const QColor &colour, float across)
{
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    if (rule.rainbowAcross)
        hue = across * 0.85f;  // red through violet, not back to red
    else if (rule.hue >= 0)
        hue = rule.hue / 360;
    if (rule.saturation >= 0)
        saturation = rule.saturation;
    lightness = std::clamp(lightness * rule.lightnessScale + rule.lightnessShift, 0.0f, 1.0f);
    // The max turns the -1 that getHslF reports for a grey into hue 0.
    return QColor::fromHslF(std::max(hue, 0.0f), saturation, lightness, alpha);
}

}  // namespace

void recolour(QImage &image, std::span<const ColourRule> rules)
{
    if (rules.empty())
        return;
    // The conversion comes first so that each scanline is an array of QRgb, which the
    // reinterpret_cast below depends on.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Share of the way along, from 0 to 1: y 99 of height 100 gives 99 / 99 = 1, and a length of 1
    // divides by max(1, 0) = 1, giving 0 instead of dividing by zero.
    const auto share = [](int at, int length) { return float(at) / float(std::max(1, length - 1)); };
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float down = share(y, image.height());
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QColor colour = QColor::fromRgba(line[x]);
            if (const ColourRule *rule = ruleFor(rules, colour, down))
                line[x] = applied(*rule, colour, share(x, image.width())).rgba();
        }
    }
}

}  // namespace zorbatel::assets
