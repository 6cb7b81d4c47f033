#pragma once

#include "map/ColourMode.h"
#include "tiles/TileSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quil::test {

// Tiles of `colours` colours (16 or 256) as an indexed PNG gives them: noisy
// indices with many of them 0 (and, with 256 colours, other multiples of
// 16), each index its own colour, the plain view's pixels in those colours.
std::shared_ptr<TileSet> IndexedTiles(int tilesWide, int tilesHigh, int colours, std::uint32_t seed);

// Tiles of a true-colour picture: pixels only, no indices.
std::shared_ptr<TileSet> TrueColourTiles(int tilesWide, int tilesHigh, std::uint32_t seed);

// Map bytes, row by row, of entries naming tiles below `tileLimit` in every
// bank, flipped both ways now and then.
std::vector<std::uint8_t> RandomMapBytes(ColourMode mode, int widthCells, int heightCells, int tileLimit,
                                         std::uint32_t seed);

}  // namespace quil::test
