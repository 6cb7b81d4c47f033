#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "convert/TileMode.h"
#include "convert/TileSheet.h"

namespace quil {

// The palette slot of every pixel of the map, 8 * widthCells wide, row by
// row, as the palette view shows it: 4BPP cells show index & 15 of their
// bank, with slot 0 of every bank showing the backdrop (slot 0); the 8BPP
// modes show each index as its slot. Cells without an entry, or whose tile
// the sheet lacks, show the backdrop.
std::vector<std::uint8_t> MapSlots(const TileSheet& tiles, std::span<const std::uint8_t> mapBytes, int widthCells,
                                   int heightCells, TileMode mode);

}  // namespace quil
