#pragma once

#include <functional>
#include <random>

namespace zorbatel {

// The program's one uniform generator. Every draw takes a fresh value.
class RandomSource {
public:
    using ValueFunction = std::function<float()>;

    RandomSource();                               // seeded from the clock
    explicit RandomSource(ValueFunction values);  // for tests: a scripted sequence

    void seedFromClock();

    // A value v with 0 <= v < 1.
    float next();
    // Whole part of v * n, plus 1.
    int drawOneTo(int n);
    // Whole part of v * n.
    int drawZeroTo(int nExclusive);
    // drawOneTo(n), repeated while the result lies in [low, high].
    int drawOneToExcluding(int n, int low, int high);
    // drawZeroTo(n), repeated while the result equals `excluded`.
    int drawZeroToExcluding(int nExclusive, int excluded);

private:
    std::mt19937 engine_;
    ValueFunction scripted_;
};

}  // namespace zorbatel
