#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "convert/SourcePicture.h"
#include "convert/TileMode.h"
#include "convert/TileSheet.h"

namespace quil::test {

// The map drawn as the console shows it, written apart from the library:
// each entry decoded by hand, its tile copied with flips, each index looked
// up in the palette (in 4BPP, slot 0 of every bank shows colour 0). 15-bit
// colours, row by row. A tile the sheet lacks draws colour 0.
std::vector<std::uint16_t> DrawBack(const TileSheet& tiles, std::span<const std::uint8_t> mapBytes, int widthCells,
                                    int heightCells, TileMode mode, const std::array<std::uint16_t, 256>& palette);

// The picture in 15-bit colour as the console can show it: where an
// indexed picture keeps its indices in 4BPP, slot 0 of every bank shows
// colour 0 (`bankSlotsTransparent`).
std::vector<std::uint16_t> Expected15Bit(const SourcePicture& picture, bool bankSlotsTransparent);

}  // namespace quil::test
