/*
 * Draws a map by asking for one coloured tile strip per bank the entries use, then passing the
 * whole set on, with the places of unused banks left empty.
 */
#include "palette/PaletteColouredMap.h"

#include <array>

namespace quil {

void DrawPaletteColouredMap(std::span<const std::uint8_t> mapBytes, const MapShape& shape, std::uint32_t backdrop,
                            const BankStripOf& stripOf, PixelRows map)
{
    const std::uint16_t used = UsedBanks(mapBytes, shape);
    std::array<ConstPixelRows, kBanks> banks{};
    for (int bank = 0; bank < kBanks; ++bank)
        if (used & (1u << bank)) banks[static_cast<std::size_t>(bank)] = stripOf(bank);
    DrawMapInBankColours(banks, mapBytes, shape, backdrop, map);
}

}  // namespace quil
