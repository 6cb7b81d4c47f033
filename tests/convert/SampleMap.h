#pragma once

#include <cstdint>
#include <vector>

namespace quil::test {

// A 64 x 64-cell 4BPP map (8192 bytes) laid out as a game's background
// often is: a sky of one tile with a few clouds, a logo of consecutive
// tiles, hills of repeating, sometimes flipped tiles in two banks, and a
// ground of noise-like tiles at the bottom.
std::vector<std::uint8_t> SampleMap64();

}  // namespace quil::test
