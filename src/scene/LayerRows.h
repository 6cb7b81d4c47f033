#pragma once

#include "scene/FreePixels.h"
#include "scene/Scene.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// Every colour a layer shows has it; a pixel without it is not drawn.
constexpr std::uint32_t kOpaqueAlpha = 0xff000000u;

// One shown layer as the composition reads it, row by row. Its colour
// tables (index to colour, or to a value with no opacity for a transparent
// index) are filled in as the cells reach them, so a small rectangle costs only the colours it shows;
// the cells a row crosses are read once for the eight rows of their tiles.
class LayerRows {
public:
    LayerRows(const Layer& layer, const PaletteBanks& palette);

    // Writes this layer's pixels of screen row `screenY`, from screen column
    // `screenX`, into the pixels of `row` that are still free (no layer in
    // front drew them), and marks the opaque ones drawn. A free pixel may
    // hold anything but an opaque colour. Each call of one
    // composition gives the same screenX and row width.
    void fill(int screenX, int screenY, std::span<std::uint32_t> row, FreePixels& free);

private:
    // The part of a row that one cell covers, and where its tile lies.
    struct Run {
        int offset = 0;  // in the row
        int count = 0;
        int column = 0;  // of the tile, before a flip
        std::size_t tileTop = 0;  // of the tile's first pixel in the tile set
        bool flipHorizontal = false;
        bool flipVertical = false;
        // How a 4BPP cell's indices become colours: table[index & mask].
        const std::uint32_t* table = nullptr;
        std::uint8_t mask = 0;
    };

    void readCells(int screenX, int cellY, int width);
    void addRun(Run& run, std::uint16_t entry);
    void colourBank(Run& run, int bank);
    std::uint32_t byIndex(int index) const;
    // The pixels drawn of those free, bit i for the run's pixel i.
    template <bool kEightBpp>
    std::uint32_t fillIndexed(const Run& run, int tileRow, std::uint32_t free, std::uint32_t* out);
    std::uint32_t fillTrueColour(const Run& run, int tileRow, std::uint32_t free, std::uint32_t* out) const;

    const Layer& layer_;
    const PaletteBanks& palette_;
    const TileSet& tiles_;
    const ConsolePalette& own_;  // the tile set's colour table
    bool fourBpp_;
    int mapHeight_;  // in pixels
    int spanWidth_;  // where the layer wraps
    int spanHeight_;
    int tilesWide_ = 0;
    int tileCount_ = 0;
    int sourceWidth_ = 0;  // of the indices or pixels
    // 8BPP colours by index, made as the cells reach them (0 until then).
    std::array<std::uint32_t, kPaletteColours> byIndex_;
    // The 4BPP banks of their own colours, by index within the bank; the
    // others show the tile set's colour of the whole index.
    std::array<std::array<std::uint32_t, kBankColours>, kBanks> byBank_;
    std::bitset<kBanks> banksMade_;
    // The cells with a tile on the row of cells last read.
    std::vector<Run> runs_;
    int runsCellY_ = -1;
};

}  // namespace quil
