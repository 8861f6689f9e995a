/*
 * Plays the success and failure sounds from the suoni folder under the program folder, only while
 * the edition has sounds on, and picks background colours from a fixed palette; both picks come
 * from the program's random source.
 */
#include "Feedback.h"

#include "Program.h"

namespace zorbatel {

const std::array<unsigned, 18> Feedback::BackgroundPalette = {
    0x00C0C0FF, 0x008080FF, 0x000000FF, 0x0080C0FF, 0x000080FF, 0x00C0FFFF, 0x0000FFFF, 0x000040C0, 0x0080FF80,
    0x0000C000, 0x00FFFFC0, 0x00FFFF00, 0x00FFC0C0, 0x00FFC0FF, 0x00FFC0FF, 0x00E0E0E0, 0x00FF0000, 0x00FF00FF,
};

// Palette entries are 0x00BBGGRR: 0x000040C0 gives red 0xC0, green 0x40, blue 0.
QColor Feedback::fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

bool Feedback::soundsOn() const { return program_.edition().soundsOn(); }

void Feedback::play(const QString &relative)
{
    program_.services().playSound(program_.services().programFolder() + relative);
}

void Feedback::PlaySuccessSound()
{
    if (!soundsOn())
        return;
    const int draw = program_.random().drawOneTo(4);
    play(QStringLiteral("/suoni/si%1.wav").arg(draw));
}

void Feedback::PlayFailureSound()
{
    if (soundsOn())
        play(QStringLiteral("/suoni/no.wav"));
}

// Draws are counted from 1, hence the minus one to index the 18 entries.
QColor Feedback::RandomBackColor() { return fromBgr(BackgroundPalette[program_.random().drawOneTo(18) - 1]); }

}  // namespace zorbatel
