#pragma once

#include <cstdint>
#include <vector>

#include "convert/TileMode.h"
#include "convert/TileSheet.h"

namespace quil {

// The first `tiles` tiles as the console's video memory holds them, row by
// row within a tile: 4BPP 32 bytes a tile, two pixels a byte, the left one
// in the low nibble; 8BPP (and 8BPP text) 64 bytes a tile.
std::vector<std::uint8_t> ConsoleTileData(const TileSheet& sheet, TileMode mode, int tiles);

}  // namespace quil
