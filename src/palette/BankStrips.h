#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "palette/IndexedImage.h"
#include "palette/PaletteBanks.h"
#include "raster/PixelRows.h"

namespace quil {

// The tile strips of each bank (see ColourTileStrip) for a tile set and its
// palette banks, each made when first asked for: the window's palette
// colours without the window.
class BankStrips {
public:
    BankStrips(IndexedImage tiles, PaletteBanks banks, bool fourBpp);

    ConstPixelRows strip(int bank);
    std::uint32_t backdrop() const { return banks_.backdrop(tiles_.colourTable); }

private:
    IndexedImage tiles_;
    PaletteBanks banks_;
    bool fourBpp_;
    std::array<std::vector<std::uint32_t>, kBanks> strips_;
};

}  // namespace quil
