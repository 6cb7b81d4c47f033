/*
 * Fills a table of 256 colours from the palette banks, choosing between 16-colour and 256-colour
 * tiles by the size of their ramp.
 */
#include "palette/RawTileColours.h"

namespace quil {

namespace {

int FirstOwnBank(const PaletteBanks& banks)
{
    for (int bank = 0; bank < kBanks; ++bank)
        if (banks.origin(bank).source != BankSource::TileSet) return bank;
    return 0;
}

}  // namespace

IndexColours RawTileColours(const PaletteBanks& banks, const ConsolePalette& ramp)
{
    IndexColours colours{};
    const bool sixteen = ramp.count <= kBankColours;
    // If bank 2 is the first of its own, indices 5 and 21 both show slot 37, as the bank repeats
    // every 16 entries.
    const int first = sixteen ? FirstOwnBank(banks) * kBankColours : 0;
    for (int index = 0; index < kPaletteColours; ++index)
        colours[static_cast<std::size_t>(index)] = banks.colour(first + (sixteen ? index % kBankColours : index), ramp);
    return colours;
}

}  // namespace quil
