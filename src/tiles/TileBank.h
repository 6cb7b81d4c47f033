#pragma once

#include "tiles/TileSet.h"

#include <cstdint>

namespace quil {

// Tile sets exported with a 256-colour palette keep a 4BPP tile's bank in
// the high nibble of its indices (bank * 16 + colour). A paint keeps that
// nibble so the file is saved with the bank bits it had.
//
// The index a 4BPP paint of `colour` (0-15) writes into `tile`: in the bank
// most of the tile's pixels other than index 0 carry (the lower bank on a
// tie); a blank tile takes `blankBank` where the file's indices hold more
// than one bank, else bank 0.
std::uint8_t FourBppIndexInTile(const TileSet& tiles, int tile, int colour, int blankBank);

}  // namespace quil
