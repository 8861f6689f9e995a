#pragma once

#include <QImage>

#include <span>

namespace zorbatel::assets {

// One repainting step for the pixels of an emoji whose colours lie in a band.
// Hues are in degrees; saturation and lightness are HSL values from 0 to 1.
struct ColourRule {
    float hueFrom = 0;  // band of source hues; wraps round when hueFrom > hueTo
    float hueTo = 360;
    float lightFrom = 0;  // band of source lightness
    float lightTo = 1;
    float minSaturation = 0.12f;  // greys, black outlines and white highlights stay
    float downFrom = 0;           // band of the image's height, from its top, as a share
    float downTo = 1;
    float hue = -1;            // new hue, or -1 to keep it
    float saturation = -1;     // new saturation, or -1 to keep it
    float lightnessScale = 1;  // new lightness = old * scale + shift
    float lightnessShift = 0;
    bool rainbowAcross = false;  // hue runs through the spectrum from left to right
};

// Applies to each pixel the first rule whose band holds its colour.
void recolour(QImage &image, std::span<const ColourRule> rules);

}  // namespace zorbatel::assets
