/*
 * Builds map entries by joining palette, flip and tile digits into one binary text, turning that
 * into four hexadecimal digits and cutting these into the high and low byte. Splitting starts from
 * the two bytes and cuts the 16-digit text at the same field widths. Fields4BppEntry reaches the
 * same fields by shifts and masks alone, so a change of the bit layout has to be made in both
 * routes.
 */
#include "MapEntry.h"

#include "HexFunctions.h"

#include <utility>

namespace quil {

namespace {

constexpr std::string_view kTileLabelPrefix = "No. ";
constexpr std::size_t kTileLabelDigits = 3;
constexpr std::size_t kEntryHexDigits = 4;
constexpr std::size_t kByteHexDigits = 2;

std::string EntryBits(std::uint8_t low, std::uint8_t high)
{
    return FixWidth(DecToBin(high * 256 + low), kEntryBitCount);
}

// The two bytes of an entry from its 4-digit hexadecimal text.
BuiltEntry EntryFromBits(std::string_view bits)
{
    // Four digits are needed for the two cuts below to find both bytes: the value 5 gives "0005",
    // so high is 0 and low is 5.
    const std::string hex = FixWidth(ToHex(static_cast<std::uint32_t>(BinToDec(bits))), kEntryHexDigits);
    const auto high = static_cast<std::uint8_t>(HexToNumber(std::string_view(hex).substr(0, 2)));
    const auto low = static_cast<std::uint8_t>(HexToNumber(std::string_view(hex).substr(2, 2)));
    return {hex, low, high};
}

}  // namespace

std::string TileNumberLabel(int tile)
{
    return std::string(kTileLabelPrefix) +
           FixWidth(ToHex(static_cast<std::uint32_t>(tile)), kTileLabelDigits);
}

std::string TileBitsFromLabel(std::string_view label)
{
    const std::string digits = FixWidth(label, kTileLabelDigits);
    // Three hexadecimal digits reach FFF, but only the lowest ten bits are kept, so "No. 400"
    // gives the text of tile 0.
    return FixWidth(DecToBin(static_cast<std::int32_t>(HexToNumber(digits))), kTileBitCount);
}

std::string PaletteBits(int index)
{
    // An index above 15 is cut to its lowest four bits: 19 is "10011" and gives "0011".
    return FixWidth(DecToBin(index), kPaletteBitCount);
}

std::string FlipBits(bool horizontal, bool vertical)
{
    return {vertical ? '1' : '0', horizontal ? '1' : '0'};
}

BuiltEntry Build4BppEntry(std::string_view paletteBits, std::string_view flipBits,
                          std::string_view tileBits)
{
    std::string joined(paletteBits);
    joined += flipBits;
    joined += tileBits;
    return EntryFromBits(joined);
}

SplitEntry Split4BppEntry(std::uint8_t low, std::uint8_t high)
{
    std::string bits = EntryBits(low, high);
    const std::string_view view(bits);
    const int palette = BinToDec(view.substr(0, kPaletteBitCount));
    std::string flipBits(view.substr(kPaletteBitCount, kFlipBitCount));
    const int tile = BinToDec(view.substr(kPaletteBitCount + kFlipBitCount, kTileBitCount));
    return {std::move(bits), palette, std::move(flipBits), tile};
}

EntryFields Fields4BppEntry(std::uint8_t low, std::uint8_t high)
{
    const unsigned entry = (unsigned{high} << 8) | low;
    constexpr unsigned kTileMask = (1u << kTileBitCount) - 1;
    // Bytes A3 89 make 0x89A3: palette 8, bit 10 clear (horizontal), bit 11 set (vertical), tile
    // 0x1A3 = 419.
    return {static_cast<int>(entry >> (kTileBitCount + kFlipBitCount)), (entry >> kTileBitCount & 1u) != 0,
            (entry >> (kTileBitCount + 1) & 1u) != 0, static_cast<int>(entry & kTileMask)};
}

std::uint8_t ReplacePaletteHighByte(std::uint8_t low, std::uint8_t high, int palette)
{
    std::string bits = EntryBits(low, high);
    // The new text has exactly four digits, so the flip and tile digits stay in place: low 05,
    // high 34 with palette 10 gives high A4.
    bits.replace(0, kPaletteBitCount, PaletteBits(palette));
    return EntryFromBits(bits).high;
}

Built8BppEntry Build8BppEntry(std::string_view label)
{
    std::string hex = FixWidth(label, kByteHexDigits);
    const auto byte = static_cast<std::uint8_t>(HexToNumber(hex));
    return {std::move(hex), byte};
}

}  // namespace quil
