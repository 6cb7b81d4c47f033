#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quil {

// The entry codec. A 4BPP entry is 16 bits, stored low byte first: tile in
// bits 0-9, horizontal flip in bit 10, vertical flip in bit 11, palette in
// bits 12-15. An 8BPP entry is one byte, the tile number. Entries are built
// from and split into the brush texts: a 4-digit palette text, a 2-digit
// flip text (vertical first, then horizontal) and a 10-digit tile text.

constexpr int kEntryBitCount = 16;
constexpr int kPaletteBitCount = 4;
constexpr int kFlipBitCount = 2;
constexpr int kTileBitCount = 10;

// The tile label's caption for a tile: "No. " and three hexadecimal digits.
std::string TileNumberLabel(int tile);

// The 10-digit tile text of a tile label: its last three characters read as
// hexadecimal ("No. 08C" -> "0010001100").
std::string TileBitsFromLabel(std::string_view label);

// The 4-digit palette text of a palette list index (3 -> "0011").
std::string PaletteBits(int index);

// The flip text: vertical flip first, then horizontal ("01" = horizontal only).
std::string FlipBits(bool horizontal, bool vertical);

struct BuiltEntry {
    std::string hex;  // 4 upper-case hexadecimal digits, high byte first
    std::uint8_t low;
    std::uint8_t high;
};

// The entry of the joined texts palette + flip + tile (tile 5, palette 3,
// flip "01" -> "3405", low 05, high 34).
BuiltEntry Build4BppEntry(std::string_view paletteBits, std::string_view flipBits,
                          std::string_view tileBits);

struct SplitEntry {
    std::string bits;      // the 16-digit entry text, most significant bit first
    int palette;
    std::string flipBits;  // vertical, then horizontal
    int tile;
};

// The fields of the entry with these bytes (A3 89 -> tile 419, palette 8, "10").
SplitEntry Split4BppEntry(std::uint8_t low, std::uint8_t high);

// The same fields as numbers and flags, without any text, for loops over a
// whole map.
struct EntryFields {
    int palette;
    bool horizontalFlip;
    bool verticalFlip;
    int tile;
};

EntryFields Fields4BppEntry(std::uint8_t low, std::uint8_t high);

// The high byte of the entry once its palette is replaced; the low byte
// never changes. Only the lowest four bits of palette are used.
std::uint8_t ReplacePaletteHighByte(std::uint8_t low, std::uint8_t high, int palette);

struct Built8BppEntry {
    std::string hex;  // the last 2 characters of the tile label
    std::uint8_t byte;
};

// The 8BPP entry of a tile label ("No. 0C8" -> "C8", 200); the first of the
// label's three digits is never used.
Built8BppEntry Build8BppEntry(std::string_view label);

}  // namespace quil
