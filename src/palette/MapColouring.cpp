/*
 * Draws a tile map cell by cell, either as finished pixels or as palette slots, and prepares the
 * coloured tile pictures it copies from. Both pixel drawings run through DrawCells, which decodes
 * the entries and leaves it to a callback to find the tile in its kind of picture. For bank
 * colours, UsedBanks tells which strips are needed, ColourTileStrip fills them, and
 * DrawMapInBankColours then copies from them. Each path takes its entry limit from
 * DrawnEntryCount, so they agree on which cells have an entry.
 */
#include "palette/MapColouring.h"

#include "palette/PaletteSlots.h"
#include "raster/CellCopy.h"

#include <algorithm>

namespace quil {

namespace {

// The low byte comes first: bytes 0x05 and 0x24 make entry 0x2405, which is tile 5 in bank 2 with
// bit 10, the first flip, set.
CellLook FourBppLook(std::uint8_t low, std::uint8_t high)
{
    const unsigned entry = low | (unsigned{high} << 8);
    return {static_cast<int>(entry & 0x3ff), static_cast<int>(entry >> 12), (entry & 0x400) != 0,
            (entry & 0x800) != 0};
}

// Entries as the map drawing reaches them: the complete byte pairs of 2-byte
// entries, one byte per cell in 8BPP mode, never beyond the map's last cell.
std::size_t DrawnEntryCount(std::span<const std::uint8_t> mapBytes, const MapShape& shape)
{
    const std::size_t cells = static_cast<std::size_t>(shape.widthCells) * static_cast<std::size_t>(shape.heightCells);
    // An odd last byte is half an entry and is dropped by the division.
    return std::min(cells, shape.twoByteEntries ? mapBytes.size() / 2 : mapBytes.size());
}

// 256-colour tiles have one bank, whatever the palette bits of the entry.
CellLook EntryLook(std::span<const std::uint8_t> mapBytes, const MapShape& shape, std::size_t k)
{
    if (!shape.twoByteEntries) return CellLook{mapBytes[k], 0, false, false};
    CellLook look = FourBppLook(mapBytes[2 * k], mapBytes[2 * k + 1]);
    if (!shape.fourBpp) look.bank = 0;
    return look;
}

// The cell must lie wholly inside the picture, as nothing is clipped here; DrawCells makes sure of
// it by rounding the picture down to whole cells.
void FillCell(const PixelRows& map, int x, int y, std::uint32_t colour)
{
    for (int row = 0; row < kTilePixels; ++row) {
        std::uint32_t* pixels = map.pixels + (y + row) * map.stride + x;
        std::fill(pixels, pixels + kTilePixels, colour);
    }
}

void CopyTilePixels(ConstPixelRows tileSet, const CellLook& look, std::uint32_t missing, const PixelRows& map, int x,
                    int y)
{
    const int tilesPerRow = tileSet.width / kTilePixels;
    // Testing tilesPerRow first keeps a picture narrower than one tile from causing a division by
    // zero. With 16 tiles per row, tile 35 is in column 3 of row 2, so it is copied from pixel
    // (24, 16).
    const bool hasTile = tilesPerRow > 0 && look.tile / tilesPerRow < tileSet.height / kTilePixels;
    if (!hasTile) {
        FillCell(map, x, y, missing);
        return;
    }
    CellCopy(map, x, y, tileSet, (look.tile % tilesPerRow) * kTilePixels, (look.tile / tilesPerRow) * kTilePixels,
             look.flipHorizontal, look.flipVertical);
}

// Every cell the map picture holds: copied by `copy` from pictures[bank of
// its entry] when there is a picture per bank, else from pictures[0]. A
// cell without an entry shows `missing` or tile 0, as entrylessIsMissing says.
template <typename CopyCell>
void DrawCells(std::span<const ConstPixelRows> pictures, std::span<const std::uint8_t> mapBytes,
               const MapShape& shape, std::uint32_t missing, bool entrylessIsMissing, const PixelRows& map,
               CopyCell copy)
{
    const int columns = std::min(shape.widthCells, map.width / kTilePixels);
    const int rows = std::min(shape.heightCells, map.height / kTilePixels);
    if (columns <= 0 || rows <= 0 || pictures.empty()) return;
    // There are as many banks as colours in a bank, 16 of each, so kBankColours serves as the bank
    // count here. With fewer pictures than that, each cell is drawn from the first one.
    const bool perBank = shape.fourBpp && pictures.size() >= kBankColours;
    const std::size_t entries = DrawnEntryCount(mapBytes, shape);
    // The walk covers the full map width even when the picture is narrower, because k is also the
    // entry number. With a map 32 cells wide and a picture of 20, cells 20 to 31 are skipped and k
    // = 32 still starts row 1.
    const auto cells = static_cast<std::size_t>(shape.widthCells) * static_cast<std::size_t>(rows);
    for (std::size_t k = 0; k < cells; ++k) {
        const int column = static_cast<int>(k % static_cast<std::size_t>(shape.widthCells));
        if (column >= columns) continue;
        const int x = column * kTilePixels;
        const int y = static_cast<int>(k / static_cast<std::size_t>(shape.widthCells)) * kTilePixels;
        if (k >= entries && entrylessIsMissing) {
            FillCell(map, x, y, missing);
            continue;
        }
        const CellLook look = k < entries ? EntryLook(mapBytes, shape, k) : CellLook{};
        copy(pictures[perBank ? static_cast<std::size_t>(look.bank) : 0], look, x, y);
    }
}

}  // namespace

void DrawMapInTileSetColours(ConstPixelRows tileSet, std::span<const std::uint8_t> mapBytes,
                             const MapShape& shape, std::uint32_t missing, PixelRows map)
{
    // The one picture is passed as a span of length 1, so DrawCells uses it for every bank.
    DrawCells({&tileSet, 1}, mapBytes, shape, missing, false, map,
              [&](const ConstPixelRows& picture, const CellLook& look, int x, int y) {
                  CopyTilePixels(picture, look, missing, map, x, y);
              });
}

std::uint16_t UsedBanks(std::span<const std::uint8_t> mapBytes, const MapShape& shape)
{
    if (!shape.fourBpp) return 1;
    std::uint16_t used = 0;
    const std::size_t entries = DrawnEntryCount(mapBytes, shape);
    // The bank is the top four bits of an entry's second byte: 0x24 sets bit 2. Reading that byte
    // relies on a fourBpp shape having 2-byte entries, as MapShapeIn and the default of
    // twoByteEntries arrange.
    for (std::size_t k = 0; k < entries; ++k) used = static_cast<std::uint16_t>(used | 1u << (mapBytes[2 * k + 1] >> 4));
    return used;
}

void DrawMapInBankColours(std::span<const ConstPixelRows> banks, std::span<const std::uint8_t> mapBytes,
                          const MapShape& shape, std::uint32_t backdrop, PixelRows map)
{
    DrawCells(banks, mapBytes, shape, backdrop, true, map,
              [&](const ConstPixelRows& strip, const CellLook& look, int x, int y) {
                  // A strip holds one tile per 8 rows, so the tile number alone gives the source
                  // row: tile 5 starts at y = 40.
                  if (look.tile < strip.height / kTilePixels)
                      CellCopy(map, x, y, strip, 0, look.tile * kTilePixels, look.flipHorizontal, look.flipVertical);
                  else
                      FillCell(map, x, y, backdrop);
              });
}

std::vector<std::uint8_t> MapPaletteSlots(const IndexedImage& tiles, std::span<const std::uint8_t> mapBytes,
                                          const MapShape& shape)
{
    if (shape.widthCells <= 0 || shape.heightCells <= 0) return {};
    const auto width = static_cast<std::size_t>(shape.widthCells) * kTilePixels;
    // Slot 0 is the backdrop, so cells the loop below does not reach already hold the right value.
    std::vector<std::uint8_t> slots(width * static_cast<std::size_t>(shape.heightCells) * kTilePixels, 0);
    const std::size_t entries = DrawnEntryCount(mapBytes, shape);
    const auto columns = static_cast<std::size_t>(shape.widthCells);
    for (std::size_t k = 0; k < entries; ++k) {
        const CellLook look = EntryLook(mapBytes, shape, k);
        const std::size_t x = (k % columns) * kTilePixels;
        const std::size_t y = (k / columns) * kTilePixels;
        // The width in pixels is also the stride. In a map of 32 columns, entry 33 lands at x = 8,
        // y = 8, which is offset 8 * 256 + 8 = 2056.
        CellSlots(tiles, look, shape.fourBpp, slots.data() + y * width + x, static_cast<std::ptrdiff_t>(width));
    }
    return slots;
}

void ColourTileSet(const IndexedImage& tiles, const IndexColours& colours, PixelRows out)
{
    // Only the area both pictures share is written; pixels of a larger output keep what they had.
    const int width = std::min(out.width, tiles.width);
    const int height = std::min(out.height, tiles.height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = out.pixels + y * out.stride;
        for (int x = 0; x < width; ++x) row[x] = colours[tiles.at(x, y)];
    }
}

int TileCountOf(const IndexedImage& tiles)
{
    // Each side is rounded down on its own, so an image of 130 x 20 pixels holds 16 * 2 = 32 tiles
    // and the odd edges are left out.
    return (tiles.width / kTilePixels) * (tiles.height / kTilePixels);
}

void ColourTileStrip(const IndexedImage& tiles, const IndexColours& colours, PixelRows out)
{
    const int tilesPerRow = tiles.width / kTilePixels;
    // An image narrower than one tile gives a count of 0, so the loop that divides by tilesPerRow
    // does not run.
    const int count = std::min(TileCountOf(tiles), out.height / kTilePixels);
    if (out.width < kTilePixels) return;
    for (int tile = 0; tile < count; ++tile) {
        const int tileX = (tile % tilesPerRow) * kTilePixels;
        const int tileY = (tile / tilesPerRow) * kTilePixels;
        for (int y = 0; y < kTilePixels; ++y) {
            std::uint32_t* row = out.pixels + (tile * kTilePixels + y) * out.stride;
            for (int x = 0; x < kTilePixels; ++x)
                row[x] = colours[tiles.at(tileX + x, tileY + y)];
        }
    }
}

}  // namespace quil
