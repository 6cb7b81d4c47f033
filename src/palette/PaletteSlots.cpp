/*
 * Fills an 8 x 8 block of palette slots for one map cell. The tile number is checked against the
 * image first; then the tile's pixels are read, mirrored where the cell asks for it, and mapped
 * one by one through PaletteSlot.
 */
#include "palette/PaletteSlots.h"

#include <cstring>

namespace quil {

namespace {

bool HasTile(const IndexedImage& tiles, int tile)
{
    // Only whole tiles count, and an image narrower than one tile has none. The test for a
    // positive row length must come before the division by it.
    const int tilesPerRow = tiles.width / kTilePixels;
    return tile >= 0 && tilesPerRow > 0 && tile / tilesPerRow < tiles.height / kTilePixels;
}

}  // namespace

void CellSlots(const IndexedImage& tiles, const CellLook& look, bool fourBpp, std::uint8_t* slots,
               std::ptrdiff_t stride)
{
    if (!HasTile(tiles, look.tile)) {
        for (int y = 0; y < kTilePixels; ++y) std::memset(slots + y * stride, 0, kTilePixels);
        return;
    }
    const int tilesPerRow = tiles.width / kTilePixels;
    // In an image 128 pixels wide, 16 tiles to a row, tile 35 starts at left 24, top 16.
    const int left = (look.tile % tilesPerRow) * kTilePixels;
    const int top = (look.tile / tilesPerRow) * kTilePixels;
    for (int y = 0; y < kTilePixels; ++y) {
        const int sourceY = top + (look.flipVertical ? kTilePixels - 1 - y : y);
        const std::uint8_t* source = tiles.indices.data() + static_cast<std::size_t>(sourceY) * tiles.width + left;
        std::uint8_t* row = slots + y * stride;
        for (int x = 0; x < kTilePixels; ++x) {
            const int sourceX = look.flipHorizontal ? kTilePixels - 1 - x : x;
            row[x] = static_cast<std::uint8_t>(PaletteSlot(source[sourceX], look.bank, fourBpp));
        }
    }
}

}  // namespace quil
