#pragma once

#include <cstdint>
#include <string>

namespace zorbatel {

// The two counts of one exercise window. The counts stop at 32767 rather than
// wrap to a negative number a child would never understand.
class Scoreboard {
public:
    static constexpr std::int16_t Max = 32767;

    std::int16_t correct() const { return correct_; }
    std::int16_t wrong() const { return wrong_; }

    void addRight() { bump(correct_); }
    void addWrong() { bump(wrong_); }
    void reset() { correct_ = wrong_ = 0; }

    // " 7": the form written after an answer, one blank reserved for the sign.
    static std::string answerLabel(std::int16_t count);
    // "7": every other write (opening a window, reset).
    static std::string plainLabel(std::int16_t count);

private:
    static void bump(std::int16_t &count)
    {
        if (count < Max)
            ++count;
    }

    std::int16_t correct_ = 0;
    std::int16_t wrong_ = 0;
};

}  // namespace zorbatel
