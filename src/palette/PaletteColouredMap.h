#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "palette/MapColouring.h"
#include "raster/PixelRows.h"

namespace quil {

// The tiles as a cell of that bank shows them (see ColourTileStrip).
using BankStripOf = std::function<ConstPixelRows(int bank)>;

// The map as the Palette Colours view shows it, the one drawing the window
// and `quil render` share: each cell copied, flipped as its entry says, from
// the strip of its bank (bank 0 with 256-colour tiles), asked for only for
// the banks the entries use; a cell without an entry, or whose tile the set
// lacks, shows `backdrop`.
void DrawPaletteColouredMap(std::span<const std::uint8_t> mapBytes, const MapShape& shape, std::uint32_t backdrop,
                            const BankStripOf& stripOf, PixelRows map);

}  // namespace quil
