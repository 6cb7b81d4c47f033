#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "palette/ConsolePalette.h"

namespace quil {

constexpr int kBanks = kPaletteColours / kBankColours;

// Where the colours of a palette bank come from. A bank of the tile set
// follows the tile set's own colours, whichever tile set is open.
enum class BankSource { TileSet, File, Edited };

struct BankOrigin {
    BankSource source = BankSource::TileSet;
    // The file's path for a bank of a file, and for one edited after a file
    // filled it; empty for a bank edited from the tile set's colours.
    std::string file;

    bool operator==(const BankOrigin&) const = default;
};

// The colour each tile pixel index shows in a cell, by index.
using IndexColours = std::array<std::uint32_t, kPaletteColours>;

// The 16 palette banks as the user made them: each either follows the tile
// set or holds 16 colours of its own, from a file or edited by hand. The
// tile set's colour table is passed in wherever it matters, so that a new
// tile set recolours every bank that follows it.
class PaletteBanks {
public:
    // A palette of 16 colours or fewer fills `bank`; a longer one fills the
    // banks from bank 0 that its colours reach. The others keep what they
    // had. Gives the banks filled, bit b for bank b.
    std::uint16_t load(const ConsolePalette& palette, int bank, const std::string& file);
    // The bank's colours as shown now become its own, with this one changed.
    void setColour(int slot, std::uint32_t colour, const ConsolePalette& tileSet);
    // The bank follows the tile set again.
    void clear(int bank);

    const BankOrigin& origin(int bank) const { return origins_[static_cast<std::size_t>(bank)]; }
    std::uint16_t fileBanks() const;

    // The colour a palette swatch shows. A bank of the tile set shows its
    // part of a table of more than 16 colours, else the whole small table,
    // as a 16-colour tile set is drawn in any bank.
    std::uint32_t colour(int slot, const ConsolePalette& tileSet) const;
    // All 256 swatch colours.
    ConsolePalette shown(const ConsolePalette& tileSet) const;
    // Palette colour 0: the tile set's own colour 0 while bank 0 follows it.
    std::uint32_t backdrop(const ConsolePalette& tileSet) const { return colour(0, tileSet); }

    // How a cell of `bank` shows each pixel index. In 4BPP mode index 0 of
    // a bank (any index that is 0 modulo 16) is transparent and shows the
    // backdrop; in 8BPP mode the index is the slot and its bank decides.
    // A bank of the tile set shows a pixel as the plain view does, in the
    // table's colour of the pixel's own index.
    IndexColours indexColours(int bank, bool fourBpp, const ConsolePalette& tileSet) const;

    bool operator==(const PaletteBanks&) const = default;

private:
    std::array<std::uint32_t, kPaletteColours> colours_ = ConsolePalette{}.colours;
    std::array<BankOrigin, kBanks> origins_{};
};

}  // namespace quil
