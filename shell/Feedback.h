#pragma once

#include <QColor>

#include <array>

namespace zorbatel {

class Program;

// Sounds and background colours (ModuloColoriSuoni).
class Feedback {
public:
    explicit Feedback(Program &program) : program_(program) {}

    // Positions 1..18 as 0x00BBGGRR; 14 and 15 hold the same colour.
    static const std::array<unsigned, 18> BackgroundPalette;
    static QColor fromBgr(unsigned bgr);

    void PlaySuccessSound();
    void PlayFailureSound();
    QColor RandomBackColor();

private:
    bool soundsOn() const;
    void play(const QString &relative);

    Program &program_;
};

}  // namespace zorbatel
