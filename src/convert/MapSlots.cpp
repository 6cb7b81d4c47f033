/*
 * Draws a tile map into one buffer of palette slots, cell by cell: each entry is read, its tile
 * fetched and flipped, and its 64 pixels copied to the cell's place.
 */
#include "convert/MapSlots.h"

#include "convert/MapEntryBytes.h"

#include <algorithm>

namespace quil {

std::vector<std::uint8_t> MapSlots(const TileSheet& tiles, std::span<const std::uint8_t> mapBytes, int widthCells,
                                   int heightCells, TileMode mode)
{
    const std::size_t width = static_cast<std::size_t>(widthCells) * kTileSide;
    std::vector<std::uint8_t> slots(width * static_cast<std::size_t>(heightCells) * kTileSide, 0);
    // Bounded by both the entries and the grid, so a short map leaves cells at 0 and extra entries
    // are ignored.
    const std::size_t cells = std::min(EntryCount(mapBytes, mode), static_cast<std::size_t>(widthCells) * heightCells);
    const bool banks = Traits(mode).banks;
    for (std::size_t c = 0; c < cells; ++c) {
        const MapCell cell = ReadEntry(mapBytes, c, mode);
        if (cell.use.tile >= tiles.tileCount()) continue;
        const TilePixels pixels = Flipped(tiles.tile(cell.use.tile), cell.use.horizontalFlip, cell.use.verticalFlip);
        const std::size_t left = (c % static_cast<std::size_t>(widthCells)) * kTileSide;
        const std::size_t top = (c / static_cast<std::size_t>(widthCells)) * kTileSide;
        for (std::size_t k = 0; k < pixels.size(); ++k) {
            const std::uint8_t index = pixels[k];
            // With banks, index 5 in bank 3 becomes 3 * 16 + 5 = 53, while index 0 there becomes 0
            // and not 48.
            const int slot = !banks ? index : (index & 15u) == 0 ? 0 : cell.bank * 16 + (index & 15);
            slots[(top + k / kTileSide) * width + left + k % kTileSide] = static_cast<std::uint8_t>(slot);
        }
    }
    return slots;
}

}  // namespace quil
