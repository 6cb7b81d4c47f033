/*
 * Picks the index a 4BPP paint stores, by counting which palette bank the tile's pixels already
 * use and putting the colour into the fullest one.
 */
#include "tiles/TileBank.h"

#include "palette/PaletteBanks.h"

#include <array>

namespace quil {

namespace {

// Whether the file's indices go past one bank (a 4-bit file's do not).
bool HoldsBanks(const TileSet& tiles)
{
    return tiles.origin().bitDepth > 4;
}

}  // namespace

std::uint8_t FourBppIndexInTile(const TileSet& tiles, int tile, int colour, int blankBank)
{
    const int low = colour % kBankColours;
    if (!tiles.hasIndices()) return static_cast<std::uint8_t>(low);
    std::array<int, kBanks> uses{};
    // A tile number outside the set leaves the counts at zero, so it is handled like a blank tile.
    if (tile >= 0 && tile < tiles.tileCount()) {
        const int left = tile % tiles.tilesWide() * kTileSide;
        const int top = tile / tiles.tilesWide() * kTileSide;
        for (int y = top; y < top + kTileSide; ++y)
            for (int x = left; x < left + kTileSide; ++x)
                if (const std::uint8_t index = tiles.indices().at(x, y); index != 0) ++uses[index / kBankColours];
    }
    int bank = HoldsBanks(tiles) ? blankBank % kBanks : 0;
    int most = 0;
    // Zero counts never beat the starting bank. Ten pixels each in banks 2 and 5 give bank 2, and
    // colour 7 then becomes 39.
    for (int b = 0; b < kBanks; ++b)
        if (uses[static_cast<std::size_t>(b)] > most) {
            most = uses[static_cast<std::size_t>(b)];
            bank = b;
        }
    return static_cast<std::uint8_t>(bank * kBankColours + low);
}

}  // namespace quil
