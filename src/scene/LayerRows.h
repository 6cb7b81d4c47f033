#pragma once

#include "scene/Scene.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

namespace quil {

// One shown layer as the composition reads it, row by row. Its colour
// tables (index to colour, 0 for a transparent index) are made the first
// time a cell of their bank is reached, so a small rectangle costs only the
// banks it shows.
class LayerRows {
public:
    LayerRows(const Layer& layer, const PaletteBanks& palette);

    // Writes this layer's opaque pixels of screen row `screenY`, from screen
    // column `screenX`, into the pixels of `row` that are still 0 (no layer
    // in front drew them). Gives how many it wrote.
    int fill(int screenX, int screenY, std::span<std::uint32_t> row);

private:
    struct Cell {
        int tile = 0;
        int bank = 0;
        bool flipHorizontal = false;
        bool flipVertical = false;
    };

    Cell cellOf(std::uint16_t entry) const;
    const std::uint32_t* table(int bank);
    // The pixels of `count` columns of one cell row, from column `column`.
    int fillIndexed(const Cell& cell, int tileRow, int column, std::uint32_t* out, int count);
    int fillTrueColour(const Cell& cell, int tileRow, int column, std::uint32_t* out, int count) const;

    const Layer& layer_;
    const PaletteBanks& palette_;
    const TileSet& tiles_;
    bool fourBpp_;
    int mapWidth_;   // in pixels
    int mapHeight_;
    int spanWidth_;  // where the layer wraps
    int spanHeight_;
    int tilesWide_;
    int tileCount_;
    std::array<std::array<std::uint32_t, kPaletteColours>, kBanks> tables_{};
    std::bitset<kBanks> made_;
};

}  // namespace quil
