#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert/TileMode.h"
#include "convert/TileSheet.h"

namespace quil {

struct ImportCounts {
    int tiles = 0;    // in the tile set, the empty tile included
    int merged = 0;   // cells that show a tile stored for an earlier cell (or the empty tile)
    int banks = 0;    // 4BPP banks the cells use; 0 in the 8BPP modes
    int colours = 0;  // distinct 15-bit colours of the picture
};

// A picture as console data. In 4BPP mode a tile's pixels keep the bank of
// the first cell that showed them in their high nibble, so the tile set
// picture shows that cell's colours; the console uses the low nibble only.
struct ImportResult {
    TileMode mode = TileMode::FourBpp;
    TileSheet tiles;
    std::vector<std::uint8_t> mapBytes;  // as the map file holds them, row by row
    int mapWidthCells = 0;
    int mapHeightCells = 0;
    std::array<std::uint16_t, 256> palette{};  // BGR555
    int paletteColours = 0;  // entries that matter, from slot 0
    ImportCounts counts;
};

struct ImportOutcome {
    ImportResult result;
    std::optional<std::string> refusal;  // the reason, with its numbers

    bool ok() const { return !refusal; }
};

}  // namespace quil
