/*
 * Supplies every uniform value, either from a clock-seeded Mersenne Twister or from a test's
 * scripted function. It turns them into integer ranges, and the excluding draws retry until a
 * value outside the excluded set comes up.
 */
#include "RandomSource.h"

#include <chrono>
#include <cmath>

namespace zorbatel {

RandomSource::RandomSource() { seedFromClock(); }

RandomSource::RandomSource(ValueFunction values) : scripted_(std::move(values)) {}

void RandomSource::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The upper 32 bits of the tick count are folded into the lower ones before narrowing to the
    // engine's seed type, so both reach the seed.
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float RandomSource::next()
{
    if (scripted_)
        return scripted_();
    // 24 random bits give every float in [0, 1) on the 2^-24 grid, never 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

int RandomSource::drawOneTo(int n) { return drawZeroTo(n) + 1; }

int RandomSource::drawZeroTo(int nExclusive)
{
    // With v = 0.74 and n = 4, floor(2.96) gives 2, and drawOneTo would return 3.
    const int value = static_cast<int>(std::floor(static_cast<double>(next()) * nExclusive));
    // A scripted value of 1 or more would otherwise step outside the range.
    return value < nExclusive ? value : nExclusive - 1;
}

int RandomSource::drawOneToExcluding(int n, int low, int high)
{
    // The caller must leave at least one value of 1..n outside [low, high], or the loop keeps
    // drawing.
    int value;
    do
        value = drawOneTo(n);
    while (value >= low && value <= high);
    return value;
}

int RandomSource::drawZeroToExcluding(int nExclusive, int excluded)
{
    // At least one value of 0..nExclusive-1 must differ from `excluded`, or the loop keeps
    // drawing.
    int value;
    do
        value = drawZeroTo(nExclusive);
    while (value == excluded);
    return value;
}

}  // namespace zorbatel
