#include "palette/MapColouring.h"

#include "palette/PaletteSlots.h"
#include "raster/CellCopy.h"

#include <algorithm>

namespace quil {

namespace {

CellLook FourBppLook(std::uint8_t low, std::uint8_t high)
{
    const unsigned entry = low | (unsigned{high} << 8);
    return {static_cast<int>(entry & 0x3ff), static_cast<int>(entry >> 12), (entry & 0x400) != 0,
            (entry & 0x800) != 0};
}

// Entries as the map drawing reaches them: the complete byte pairs in 4BPP
// mode, one byte per cell in 8BPP mode, never beyond the map's last cell.
std::size_t DrawnEntryCount(std::span<const std::uint8_t> mapBytes, const MapShape& shape)
{
    const std::size_t cells = static_cast<std::size_t>(shape.widthCells) * static_cast<std::size_t>(shape.heightCells);
    return std::min(cells, shape.fourBpp ? mapBytes.size() / 2 : mapBytes.size());
}

CellLook EntryLook(std::span<const std::uint8_t> mapBytes, const MapShape& shape, std::size_t k)
{
    if (shape.fourBpp) return FourBppLook(mapBytes[2 * k], mapBytes[2 * k + 1]);
    return CellLook{mapBytes[k], 0, false, false};
}

void CopyTilePixels(ConstPixelRows tileSet, const CellLook& look, std::uint32_t missing, const PixelRows& map, int x,
                    int y)
{
    const int tilesPerRow = tileSet.width / kTilePixels;
    const bool hasTile = tilesPerRow > 0 && look.tile / tilesPerRow < tileSet.height / kTilePixels;
    if (!hasTile) {
        for (int row = 0; row < kTilePixels; ++row) {
            std::uint32_t* pixels = map.pixels + (y + row) * map.stride + x;
            std::fill(pixels, pixels + kTilePixels, missing);
        }
        return;
    }
    CellCopy(map, x, y, tileSet, (look.tile % tilesPerRow) * kTilePixels, (look.tile / tilesPerRow) * kTilePixels,
             look.flipHorizontal, look.flipVertical);
}

}  // namespace

void DrawMapInTileSetColours(ConstPixelRows tileSet, std::span<const std::uint8_t> mapBytes,
                             const MapShape& shape, std::uint32_t missing, PixelRows map)
{
    const int columns = std::min(shape.widthCells, map.width / kTilePixels);
    const int rows = std::min(shape.heightCells, map.height / kTilePixels);
    if (columns <= 0 || rows <= 0) return;
    const std::size_t entries = DrawnEntryCount(mapBytes, shape);
    const auto cells = static_cast<std::size_t>(shape.widthCells) * static_cast<std::size_t>(rows);
    for (std::size_t k = 0; k < cells; ++k) {
        const int column = static_cast<int>(k % static_cast<std::size_t>(shape.widthCells));
        if (column >= columns) continue;
        const int row = static_cast<int>(k / static_cast<std::size_t>(shape.widthCells));
        const CellLook look = k < entries ? EntryLook(mapBytes, shape, k) : CellLook{};
        CopyTilePixels(tileSet, look, missing, map, column * kTilePixels, row * kTilePixels);
    }
}

std::vector<std::uint8_t> MapPaletteSlots(const IndexedImage& tiles, std::span<const std::uint8_t> mapBytes,
                                          const MapShape& shape)
{
    if (shape.widthCells <= 0 || shape.heightCells <= 0) return {};
    const auto width = static_cast<std::size_t>(shape.widthCells) * kTilePixels;
    std::vector<std::uint8_t> slots(width * static_cast<std::size_t>(shape.heightCells) * kTilePixels, 0);
    const std::size_t entries = DrawnEntryCount(mapBytes, shape);
    const auto columns = static_cast<std::size_t>(shape.widthCells);
    for (std::size_t k = 0; k < entries; ++k) {
        const CellLook look = EntryLook(mapBytes, shape, k);
        const std::size_t x = (k % columns) * kTilePixels;
        const std::size_t y = (k / columns) * kTilePixels;
        CellSlots(tiles, look, shape.fourBpp, slots.data() + y * width + x, static_cast<std::ptrdiff_t>(width));
    }
    return slots;
}

void ColourSlots(std::span<const std::uint8_t> slots, const ConsolePalette& palette, PixelRows out)
{
    const auto width = static_cast<std::size_t>(out.width);
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* source = slots.data() + static_cast<std::size_t>(y) * width;
        std::uint32_t* row = out.pixels + y * out.stride;
        for (std::size_t x = 0; x < width; ++x) row[x] = palette.colours[source[x]];
    }
}

void ColourTileSet(const IndexedImage& tiles, int bank, bool fourBpp, const ConsolePalette& palette,
                   PixelRows out)
{
    const int width = std::min(out.width, tiles.width);
    const int height = std::min(out.height, tiles.height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = out.pixels + y * out.stride;
        for (int x = 0; x < width; ++x) row[x] = palette[PaletteSlot(tiles.at(x, y), bank, fourBpp)];
    }
}

}  // namespace quil
