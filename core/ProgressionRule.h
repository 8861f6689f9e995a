#pragma once

#include <cstdint>

namespace zorbatel {

// Whether "avanti" opens the next exercise for these counts.
constexpr bool CheckProgression(std::int16_t correct, std::int16_t wrong)
{
    const int d = static_cast<std::int16_t>(correct - wrong);
    return (d >= 10 && wrong <= 2) || (d >= 13 && wrong <= 4) || (d >= 20 && wrong <= 6);
}

}  // namespace zorbatel
