#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "convert/TileDictionary.h"
#include "convert/TileMode.h"

namespace quil {

// One map entry as the mode lays it out: 2 bytes, low first, of tile
// (bits 0-9), horizontal flip (10), vertical flip (11) and bank (12-15; 0 in
// 8BPP text), or in 8BPP one byte, the tile number.
struct MapCell {
    TileUse use;
    int bank = 0;
};

void AppendEntry(std::vector<std::uint8_t>& bytes, const MapCell& cell, TileMode mode);

// The entries of whole cells the bytes hold.
std::size_t EntryCount(std::span<const std::uint8_t> bytes, TileMode mode);
MapCell ReadEntry(std::span<const std::uint8_t> bytes, std::size_t entry, TileMode mode);
void WriteEntry(std::span<std::uint8_t> bytes, std::size_t entry, const MapCell& cell, TileMode mode);

}  // namespace quil
