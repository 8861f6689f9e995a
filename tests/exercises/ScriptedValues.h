#pragma once

#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace zorbatel::testing {

// The values behind every draw of the program. Queued values come first; once
// they run out a fixed-seed generator takes over, so long runs stay
// repeatable and excluded draws still end. `onDraw` runs before each value is
// handed out, so a test can look at the window at the moment of a draw.
class ScriptedValues {
public:
    std::deque<float> queued;
    std::function<void()> onDraw;

    float next()
    {
        ++draws_;
        if (onDraw)
            onDraw();
        if (!queued.empty()) {
            const float value = queued.front();
            queued.pop_front();
            return value;
        }
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_);
    }

    void queue(const std::vector<float> &values) { queued.insert(queued.end(), values.begin(), values.end()); }
    int draws() const { return draws_; }

    // A value that a draw from 1 to 20 turns into `slot`.
    static float slot(int slot) { return (static_cast<float>(slot) - 0.5f) / 20.0f; }
    // A value that a draw from 0 to 3 turns into `code`.
    static float code(int code) { return (static_cast<float>(code) + 0.5f) / 4.0f; }
    // A value that a draw from 1 to 4 turns into success sound `which`.
    static float sound(int which) { return (static_cast<float>(which) - 0.5f) / 4.0f; }
    // Any background colour: the colour draw accepts every value.
    static constexpr float AnyColour = 0.0f;

private:
    std::mt19937 generator_{20240601u};
    int draws_ = 0;
};

}  // namespace zorbatel::testing
