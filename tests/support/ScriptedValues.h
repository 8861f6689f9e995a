#pragma once

#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace zorbatel::testing {

// The values behind every draw of the program. Queued values come first; once
// they run out `fallback` takes over, by default a fixed-seed generator, so
// long runs stay repeatable and excluded draws still end. `onDraw` runs
// before each value is handed out, so a test can look at the window at the
// moment of a draw.
class ScriptedValues {
public:
    std::deque<float> queued;
    std::function<void()> onDraw;
    std::function<float()> fallback = [this] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); };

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
        return fallback();
    }

    void queue(const std::vector<float> &values) { queued.insert(queued.end(), values.begin(), values.end()); }
    int draws() const { return draws_; }

    // A value that a draw from 1 to n turns into k.
    static float valueFor(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }
    // A value that a draw from 1 to 20 turns into `slot` (edition 2's answer windows).
    static float slot(int slot) { return valueFor(slot, 20); }
    // A value that a draw of one of `regions` region codes turns into `code`.
    static float code(int code, int regions = 4) { return valueFor(code + 1, regions); }
    // A value that a draw from 1 to 4 turns into success sound `which`.
    static float sound(int which) { return valueFor(which, 4); }
    // A value that a draw of a background colour turns into the colour at
    // `position` (1..18) of the palette.
    static float colour(int position) { return valueFor(position, 18); }
    // Any background colour: the colour draw accepts every value.
    static constexpr float AnyColour = 0.0f;

private:
    std::mt19937 generator_{20240601u};
    int draws_ = 0;
};

}  // namespace zorbatel::testing
