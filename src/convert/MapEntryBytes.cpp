/*
 * Translates between map cells and the bytes of a map, with the layout taken from the mode's
 * traits. Both writers build the same 16-bit word first and then store one or two bytes of it, so
 * appended and overwritten entries agree.
 */
#include "convert/MapEntryBytes.h"

namespace quil {

namespace {

constexpr unsigned kTileMask = 0x3ff;
constexpr unsigned kHorizontalFlip = 0x400;
constexpr unsigned kVerticalFlip = 0x800;
constexpr int kBankShift = 12;

unsigned EntryWord(const MapCell& cell, TileMode mode)
{
    const TileModeTraits& traits = Traits(mode);
    // Fields the mode lacks stay 0 in the word. Tile 5 of bank 3 with a horizontal flip gives
    // 0x3000 + 0x400 + 5 = 0x3405 where flips and banks exist, stored as 0x05, 0x34.
    unsigned word = static_cast<unsigned>(cell.use.tile) & kTileMask;
    if (traits.flips) {
        if (cell.use.horizontalFlip) word |= kHorizontalFlip;
        if (cell.use.verticalFlip) word |= kVerticalFlip;
    }
    if (traits.banks) word |= (static_cast<unsigned>(cell.bank) & 15u) << kBankShift;
    return word;
}

}  // namespace

void AppendEntry(std::vector<std::uint8_t>& bytes, const MapCell& cell, TileMode mode)
{
    const unsigned word = EntryWord(cell, mode);
    bytes.push_back(static_cast<std::uint8_t>(word & 0xff));
    // A one-byte entry keeps just the low 8 bits of the tile number.
    if (Traits(mode).entryBytes == 2) bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

std::size_t EntryCount(std::span<const std::uint8_t> bytes, TileMode mode)
{
    // The division drops a trailing odd byte of a two-byte map.
    return bytes.size() / static_cast<std::size_t>(Traits(mode).entryBytes);
}

MapCell ReadEntry(std::span<const std::uint8_t> bytes, std::size_t entry, TileMode mode)
{
    const TileModeTraits& traits = Traits(mode);
    // The entry must be below EntryCount, since the bytes are indexed without a check.
    if (traits.entryBytes == 1) return {{bytes[entry], false, false}, 0};
    const unsigned word = bytes[2 * entry] | (unsigned{bytes[2 * entry + 1]} << 8);
    // 8BPP text cells have no bank whatever their top bits hold.
    return {{static_cast<int>(word & kTileMask), (word & kHorizontalFlip) != 0, (word & kVerticalFlip) != 0},
            traits.banks ? static_cast<int>(word >> kBankShift) : 0};
}

void WriteEntry(std::span<std::uint8_t> bytes, std::size_t entry, const MapCell& cell, TileMode mode)
{
    const unsigned word = EntryWord(cell, mode);
    if (Traits(mode).entryBytes == 1) {
        bytes[entry] = static_cast<std::uint8_t>(word & 0xff);
        return;
    }
    bytes[2 * entry] = static_cast<std::uint8_t>(word & 0xff);
    bytes[2 * entry + 1] = static_cast<std::uint8_t>(word >> 8);
}

}  // namespace quil
