/*
 * Works out a map entry's new value by replacing its tile number through newTile and then toggling
 * its flip bits.
 */
#include "tiles/TileRenumbering.h"

#include "tiles/TileLimits.h"

namespace quil {

std::uint16_t TileRenumbering::apply(std::uint16_t entry, ColourMode mode) const
{
    const int tile = TileOf(entry, mode);
    const std::uint16_t tileMask = mode == ColourMode::EightBpp ? 0x00ff : kTileMask;
    std::uint16_t result = entry;
    if (!newTile.empty()) {
        const int renumbered = newTile[static_cast<std::size_t>(tile)];
        // A number too large for the mode's tile bits leaves the entry unchanged.
        if (renumbered <= tileMask)
            result = static_cast<std::uint16_t>((entry & ~tileMask) | renumbered);
    }
    // Compares the old tile number, not the renumbered one.
    if (tile == flippedTile && HasFlipBits(mode))
        result ^= flipToggle;
    return result;
}

}  // namespace quil
