#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "map/ColourMode.h"
#include "palette/ConsolePalette.h"
#include "palette/IndexedImage.h"
#include "palette/PaletteBanks.h"
#include "raster/PixelRows.h"

namespace quil {

// The map's size in cells and how its bytes are laid out: 2-byte entries
// (tile in bits 0-9, flips in bits 10 and 11, palette in 12-15) in 4BPP
// mode, 1-byte tile numbers in 8BPP mode. fourBpp: the tiles have 16 colours
// and each cell takes its bank from its entry; otherwise a pixel of index i
// shows palette colour i. The 8BPP text mode has 256-colour tiles and the
// 2-byte entries of 4BPP.
struct MapShape {
    int widthCells = 0;
    int heightCells = 0;
    bool fourBpp = true;
    bool twoByteEntries = fourBpp;
};

constexpr MapShape MapShapeIn(ColourMode mode, int widthCells, int heightCells)
{
    return {widthCells, heightCells, HasPaletteBits(mode), EntryBytesOf(mode) == 2};
}

// The palette slot of every pixel of the map as the console shows it:
// 8 * widthCells x 8 * heightCells bytes, row by row. A cell without an
// entry, or whose tile the tile set lacks, shows the backdrop.
std::vector<std::uint8_t> MapPaletteSlots(const IndexedImage& tiles, std::span<const std::uint8_t> mapBytes,
                                          const MapShape& shape);

// The map in the tile set picture's own colours, with flips, as the plain
// map drawing shows it: a tile the set lacks fills its cell with `missing`,
// and a cell without an entry shows tile 0.
void DrawMapInTileSetColours(ConstPixelRows tileSet, std::span<const std::uint8_t> mapBytes,
                             const MapShape& shape, std::uint32_t missing, PixelRows map);

// The palette banks the map's entries use: bit b for bank b (bank 0 alone
// with 256-colour tiles).
std::uint16_t UsedBanks(std::span<const std::uint8_t> mapBytes, const MapShape& shape);

// The map in palette colours, copied cell by cell from the tiles as each
// bank shows them (see ColourTileStrip): from banks[palette of the entry] in
// 4BPP mode, from banks[0] with 256-colour tiles. Only the banks the entries use need
// pixels. A cell without an entry, or whose tile the set lacks, shows
// `backdrop`. The same pixels as MapPaletteSlots coloured by the palette.
void DrawMapInBankColours(std::span<const ConstPixelRows> banks, std::span<const std::uint8_t> mapBytes,
                          const MapShape& shape, std::uint32_t backdrop, PixelRows map);

// The tiles as a cell shows them whose bank gives each index the colour in
// `colours` (see PaletteBanks::indexColours), one above the other in tile
// number order: a picture 8 pixels wide and 8 per tile high. Each cell's
// pixels lie together, so a map redraw reads few cache lines.
void ColourTileStrip(const IndexedImage& tiles, const IndexColours& colours, PixelRows out);

// How many whole tiles the image holds.
int TileCountOf(const IndexedImage& tiles);

// The tile set in the same colours, unflipped, into a picture of the tile
// set's size.
void ColourTileSet(const IndexedImage& tiles, const IndexColours& colours, PixelRows out);

}  // namespace quil
