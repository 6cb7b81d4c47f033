/*
 * Colours the tile set for a palette bank on the first request and keeps the pixels, so later
 * requests reuse them.
 */
#include "palette/BankStrips.h"

#include "palette/MapColouring.h"
#include "palette/PaletteSlots.h"

namespace quil {

BankStrips::BankStrips(IndexedImage tiles, PaletteBanks banks, bool fourBpp)
    : tiles_(std::move(tiles)), banks_(std::move(banks)), fourBpp_(fourBpp)
{
}

ConstPixelRows BankStrips::strip(int bank)
{
    // 256-colour tiles have one bank, whatever the entry says.
    const auto b = static_cast<std::size_t>(fourBpp_ ? bank : 0);
    // Tiles are stacked in one column: 3 tiles give 24 rows.
    const int height = kTilePixels * TileCountOf(tiles_);
    std::vector<std::uint32_t>& pixels = strips_[b];
    // An empty buffer means not yet coloured; tiles_ and banks_ stay fixed after construction, so
    // a filled one never goes stale.
    if (pixels.empty() && height > 0) {
        pixels.resize(static_cast<std::size_t>(kTilePixels) * static_cast<std::size_t>(height));
        ColourTileStrip(tiles_, banks_.indexColours(static_cast<int>(b), fourBpp_, tiles_.colourTable),
                        {pixels.data(), kTilePixels, height, kTilePixels});
    }
    return {pixels.data(), pixels.empty() ? 0 : kTilePixels, pixels.empty() ? 0 : height, kTilePixels};
}

}  // namespace quil
