#pragma once

#include <cstdint>

namespace zorbatel {

// A region is stored as its code. Edition 2: 0 outside both, 1 inside red,
// 2 inside blue, 3 inside both. Edition 1: 0 inside, 1 outside. The code is
// also the index of the drag symbol and the block number of its slots.
using RegionCode = std::int16_t;

namespace edition2 {
constexpr RegionCode Outside = 0;
constexpr RegionCode InsideRed = 1;
constexpr RegionCode InsideBlue = 2;
constexpr RegionCode InsideBoth = 3;
constexpr int RegionCount = 4;
}  // namespace edition2

namespace edition1 {
constexpr RegionCode Inside = 0;
constexpr RegionCode Outside = 1;
constexpr int RegionCount = 2;
}  // namespace edition1

// Slots are numbered from 1 in blocks of `slotsPerRegion`, one block per region.
constexpr RegionCode regionOfSlot(int slot, int slotsPerRegion)
{
    return static_cast<RegionCode>((slot - 1) / slotsPerRegion);
}

// In the drag-and-drop windows row r shows its item at slot rows * code + r.
constexpr int slotOfRow(int row, RegionCode code, int rows = 5) { return rows * code + row; }

}  // namespace zorbatel
