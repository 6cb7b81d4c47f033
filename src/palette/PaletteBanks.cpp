/*
 * Keeps the colours and the origin of each palette bank and works out what a swatch or a tile
 * pixel shows. The origin decides at each lookup: while it is TileSet, the stored colours are
 * ignored and the table passed in is used. Loading and editing therefore have to change colours
 * and origin together.
 */
#include "palette/PaletteBanks.h"

#include <algorithm>

namespace quil {

namespace {

std::size_t At(int slot) { return static_cast<std::size_t>(slot); }

}  // namespace

std::uint16_t PaletteBanks::load(const ConsolePalette& palette, int bank, const std::string& file)
{
    const bool oneBank = palette.count <= kBankColours;
    const int first = oneBank ? bank : 0;
    // Rounded up to whole banks: 20 colours give (20 + 15) / 16 = 2. Bank 1 is then copied whole,
    // including the 12 entries past the palette's count.
    const int count = oneBank ? 1 : (palette.count + kBankColours - 1) / kBankColours;
    std::uint16_t filled = 0;
    for (int b = first; b < first + count; ++b) {
        const int source = oneBank ? 0 : b * kBankColours;
        std::copy_n(palette.colours.begin() + source, kBankColours, colours_.begin() + b * kBankColours);
        origins_[At(b)] = {BankSource::File, file};
        filled = static_cast<std::uint16_t>(filled | 1u << b);
    }
    return filled;
}

void PaletteBanks::setColour(int slot, std::uint32_t colour, const ConsolePalette& tileSet)
{
    const int bank = slot / kBankColours;
    BankOrigin& origin = origins_[At(bank)];
    if (origin.source == BankSource::TileSet) {
        // This must run before the source becomes Edited, because colour() would then return the
        // stored values instead of the tile set's.
        for (int i = bank * kBankColours; i < (bank + 1) * kBankColours; ++i) colours_[At(i)] = this->colour(i, tileSet);
        origin.file.clear();
    }
    origin.source = BankSource::Edited;
    colours_[At(slot)] = colour;
}

void PaletteBanks::clear(int bank)
{
    origins_[At(bank)] = {};
    // The stored colours take part in operator==, so leaving old ones here would make banks that
    // look the same compare as different.
    std::fill_n(colours_.begin() + bank * kBankColours, kBankColours, kMissingColour);
}

std::uint16_t PaletteBanks::fileBanks() const
{
    std::uint16_t banks = 0;
    for (int b = 0; b < kBanks; ++b)
        if (origins_[At(b)].source == BankSource::File) banks = static_cast<std::uint16_t>(banks | 1u << b);
    return banks;
}

std::uint32_t PaletteBanks::colour(int slot, const ConsolePalette& tileSet) const
{
    if (origins_[At(slot / kBankColours)].source != BankSource::TileSet) return colours_[At(slot)];
    // With a table of 16 colours, slot 35 shows colour 3; with a longer one it shows colour 35.
    return tileSet[tileSet.count > kBankColours ? slot : slot % kBankColours];
}

ConsolePalette PaletteBanks::shown(const ConsolePalette& tileSet) const
{
    ConsolePalette palette;
    for (int slot = 0; slot < kPaletteColours; ++slot) palette.colours[At(slot)] = colour(slot, tileSet);
    palette.count = kPaletteColours;
    return palette;
}

IndexColours PaletteBanks::indexColours(int bank, bool fourBpp, const ConsolePalette& tileSet) const
{
    IndexColours colours{};
    const std::uint32_t backdropColour = backdrop(tileSet);
    for (int index = 0; index < kPaletteColours; ++index) {
        const int inBank = index % kBankColours;
        const int slot = fourBpp ? bank * kBankColours + inBank : index;
        const bool followsTileSet = origins_[At(slot / kBankColours)].source == BankSource::TileSet;
        if (fourBpp && inBank == 0)
            colours[At(index)] = backdropColour;
        else
            colours[At(index)] = followsTileSet ? tileSet[index] : colours_[At(slot)];
    }
    return colours;
}

}  // namespace quil
