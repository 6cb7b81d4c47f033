#pragma once

#include "scene/CellMask.h"
#include "scene/Scene.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quil {

// Every colour a layer shows has it; a pixel without it is not drawn.
constexpr std::uint32_t kOpaqueAlpha = 0xff000000u;

// One layer's tiles as the composition draws them: for each tile, which of
// its pixels are opaque, and for each colouring it shows in (a 4BPP bank of
// its own colours, the tile set's colours, or the 8BPP palette) its pixels
// coloured, each coloured when a composition first needs it. Kept from one
// composition to the next, it forgets only what changed: a tile whose
// indices differ from those it coloured, a bank whose colours changed, all
// of it when the tile set's size or the colour mode changed.
class LayerTiles {
public:
    // A map entry's tile, as the composition draws it.
    struct Cell {
        int tile = 0;
        int colouring = 0;
        int flipXor = 0;      // see CellMask.h
        CellMask opaque = 0;  // as the cell shows it, flipped
    };

    LayerTiles();
    ~LayerTiles();
    LayerTiles(LayerTiles&&) noexcept;
    LayerTiles& operator=(LayerTiles&&) noexcept;

    // Fits the tiles to a layer and the scene's palette for one composition,
    // which must not change until it ends. With `remember`, what they were
    // coloured in is noted for the next composition to compare with.
    void prepare(const Layer& layer, const PaletteBanks& palette, bool remember);

    // False for an entry naming no tile of the tile set.
    bool cellOf(std::uint16_t entry, Cell& cell);
    // The tile's 64 colours before any flip (0 for a transparent pixel),
    // at least the pixels `needed` (before the flip) coloured.
    const std::uint32_t* colours(const Cell& cell, CellMask needed);

private:
    enum class Kind { NoTiles, TrueColour, FourBpp, EightBpp };
    struct Chunk;

    void fitLayout(Kind kind, int sourceWidth, int tileCount);
    void fitColours(const PaletteBanks& palette, const ConsolePalette& own, bool remember);
    const std::uint8_t* sourceOf(int tile) const;
    CellMask opaqueOf(const std::uint8_t* indices, std::size_t stride) const;
    void checkTile(int tile);
    void colourPixels(const Cell& cell, CellMask pixels, const std::uint8_t* source, std::size_t stride,
                      std::uint32_t* colours);
    void resolveBank(int bank);
    std::uint32_t paletteColour(int index);
    void forgetColouring(int colouring);

    const TileSet* tiles_ = nullptr;
    // Whether anything is kept for the next composition; without, each
    // cell is coloured from the tile set into once_.
    bool remember_ = true;
    std::array<std::uint32_t, 64> once_;
    ColourMode mode_ = ColourMode::FourBpp;
    Kind kind_ = Kind::NoTiles;
    int sourceWidth_ = 0;  // of the indices or pixels
    int tilesWide_ = 1;
    int tileCount_ = 0;
    // Per tile, in chunks made as the cells reach them: its indices (or
    // pixels, in true colour) as last seen, its opaque pixels, and the
    // composition that last checked them.
    struct TileChunk;
    TileChunk& tileChunk(int tile);
    std::size_t pixelBytes_ = 1;
    std::vector<std::unique_ptr<TileChunk>> tileChunks_;
    std::uint32_t composition_ = 0;
    std::size_t chunkCount_ = 0;
    // By colouring, each made when a cell first shows in it.
    std::array<std::vector<std::unique_ptr<Chunk>>, kBanks + 1> colourings_;

    // The colours of this composition, and those the tiles were coloured in
    // when they were noted.
    const PaletteBanks* palette_ = nullptr;
    const ConsolePalette* own_ = nullptr;
    struct Noted {
        PaletteBanks palette;
        ConsolePalette own;
    };
    std::optional<Noted> noted_;
    // 4BPP banks of their own colours, resolved as cells reach them.
    std::array<std::array<std::uint32_t, kBankColours>, kBanks> banks_;
    std::bitset<kBanks> banksResolved_;
    std::bitset<kBanks> banksNoted_;  // banks_ holds what the bank was coloured in
    // 8BPP colours by index, made as the cells reach them (0 until then).
    std::array<std::uint32_t, kPaletteColours> byIndex_;
};

}  // namespace quil
