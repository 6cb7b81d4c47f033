#pragma once

#include "map/ColourMode.h"

#include <cstdint>
#include <vector>

namespace quil {

// What a tile set edit does to the entries naming its tiles: each old tile
// number's new one, and the flip bits toggled in entries naming a tile whose
// pixels were flipped, so that the map looks as before.
struct TileRenumbering {
    std::vector<std::uint16_t> newTile;  // by old tile number (kTileNumbers); empty: numbers kept
    int flippedTile = -1;
    std::uint16_t flipToggle = 0;  // of kHorizontalFlipBit and kVerticalFlipBit

    bool operator==(const TileRenumbering&) const = default;

    bool changesEntries() const { return !newTile.empty() || (flippedTile >= 0 && flipToggle != 0); }
    // The entry as the edit leaves it. A new number the mode cannot hold
    // leaves the entry as it was.
    std::uint16_t apply(std::uint16_t entry, ColourMode mode) const;
};

}  // namespace quil
