/*
 * Checks how a 16-bit map entry is put together from texts and taken apart again. From the top, an
 * entry holds four palette bits, the vertical flip, the horizontal flip and ten tile bits. One
 * table of entries serves both building and splitting, so the two directions are held to the same
 * values. A sweep over all 65536 entries then compares the text-based split, the numeric split and
 * the builder with each other. The 8-bit form, a single byte, is tested at the end.
 */
#include "codec/MapEntry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quil {
namespace {

// The label's three digits are hex, so "No. 08C" is tile 140 and gives 0010001100. The vertical
// flip is the left digit of the flip text, the horizontal one the right.
TEST(BrushTexts, AreBuiltFromTheControls)
{
    EXPECT_EQ(TileBitsFromLabel("No. 000"), "0000000000");
    EXPECT_EQ(TileBitsFromLabel("No. 005"), "0000000101");
    EXPECT_EQ(TileBitsFromLabel("No. 08C"), "0010001100");
    EXPECT_EQ(TileBitsFromLabel("No. 1A3"), "0110100011");
    EXPECT_EQ(TileBitsFromLabel("No. 3FF"), "1111111111");

    EXPECT_EQ(PaletteBits(0), "0000");
    EXPECT_EQ(PaletteBits(3), "0011");
    EXPECT_EQ(PaletteBits(15), "1111");

    EXPECT_EQ(FlipBits(false, false), "00");
    EXPECT_EQ(FlipBits(true, false), "01");
    EXPECT_EQ(FlipBits(false, true), "10");
    EXPECT_EQ(FlipBits(true, true), "11");
}

TEST(TileNumberLabel, ShowsThreeHexDigits)
{
    EXPECT_EQ(TileNumberLabel(0), "No. 000");
    EXPECT_EQ(TileNumberLabel(200), "No. 0C8");
    EXPECT_EQ(TileNumberLabel(1023), "No. 3FF");
    // Label and bits must agree on the base: 419 is shown as 1A3, and reading that as hex gives
    // the bits of 419.
    EXPECT_EQ(TileBitsFromLabel(TileNumberLabel(419)), "0110100011");
}

// Each row is one entry seen from both sides: built from the controls and
// split back from its bytes.
struct EntryCase {
    int tile;
    int palette;
    bool horizontal;
    bool vertical;
    const char* flipBits;
    const char* bits;
    // High byte first, as the number is written; the two bytes below are the same value split up.
    // Tile 5 with palette 3 and a horizontal flip is 0011 01 0000000101, so 3405 with low 0x05 and
    // high 0x34.
    const char* hex;
    std::uint8_t low;
    std::uint8_t high;
};

constexpr EntryCase kEntries[] = {
    {5, 3, true, false, "01", "0011010000000101", "3405", 0x05, 0x34},
    {419, 8, false, true, "10", "1000100110100011", "89A3", 0xA3, 0x89},
    {1023, 15, true, true, "11", "1111111111111111", "FFFF", 0xFF, 0xFF},
    {0, 0, false, false, "00", "0000000000000000", "0000", 0x00, 0x00},
    {5, 0, false, false, "00", "0000000000000101", "0005", 0x05, 0x00},
    {0, 15, false, false, "00", "1111000000000000", "F000", 0x00, 0xF0},
    {0, 0, true, true, "11", "0000110000000000", "0C00", 0x00, 0x0C},
    {1023, 0, false, false, "00", "0000001111111111", "03FF", 0xFF, 0x03},
    {256, 1, false, false, "00", "0001000100000000", "1100", 0x00, 0x11},
};

TEST(Build4BppEntry, GivesHexAndBytes)
{
    // The tile takes the route through its label, so a fault in the label text would show up here
    // as well.
    for (const EntryCase& c : kEntries) {
        const BuiltEntry entry =
            Build4BppEntry(PaletteBits(c.palette), FlipBits(c.horizontal, c.vertical),
                           TileBitsFromLabel(TileNumberLabel(c.tile)));
        EXPECT_EQ(entry.hex, c.hex) << c.tile;
        EXPECT_EQ(entry.low, c.low) << c.tile;
        EXPECT_EQ(entry.high, c.high) << c.tile;
    }
}

TEST(Split4BppEntry, GivesFields)
{
    for (const EntryCase& c : kEntries) {
        const SplitEntry entry = Split4BppEntry(c.low, c.high);
        EXPECT_EQ(entry.bits, c.bits) << c.hex;
        EXPECT_EQ(entry.palette, c.palette) << c.hex;
        EXPECT_EQ(entry.flipBits, c.flipBits) << c.hex;
        EXPECT_EQ(entry.tile, c.tile) << c.hex;
    }
}

// Covers each possible entry. ASSERT stops at the first mismatch instead of reporting thousands.
TEST(Split4BppEntry, EveryEntryMatchesItsBitLayout)
{
    for (int value = 0; value <= 0xFFFF; ++value) {
        const auto low = static_cast<std::uint8_t>(value & 0xFF);
        const auto high = static_cast<std::uint8_t>(value >> 8);
        const SplitEntry split = Split4BppEntry(low, high);
        // The expected values come from plain bit arithmetic, independent of the digit texts the
        // split works with.
        ASSERT_EQ(split.tile, value & 0x3FF);
        ASSERT_EQ(split.palette, value >> 12);
        const EntryFields fields = Fields4BppEntry(low, high);
        ASSERT_EQ(fields.tile, split.tile) << value;
        ASSERT_EQ(fields.palette, split.palette) << value;
        ASSERT_EQ(FlipBits(fields.horizontalFlip, fields.verticalFlip), split.flipBits) << value;
        // Building from the split fields must return the same two bytes, so no bit is lost or
        // moved on the way.
        const BuiltEntry built =
            Build4BppEntry(PaletteBits(split.palette), split.flipBits,
                           TileBitsFromLabel(TileNumberLabel(split.tile)));
        ASSERT_EQ(built.low, low) << value;
        ASSERT_EQ(built.high, high) << value;
        // Consecutive values run through all 16 palettes, so each high byte meets each new palette
        // within its 256 low bytes.
        const int palette = value % 16;
        ASSERT_EQ(ReplacePaletteHighByte(low, high, palette), (palette << 4) | (high & 0x0F)) << value;
    }
}

// Only the upper four bits of the high byte change. From 0x89, palette 2 gives 0x29: the 9 holds
// the flips and the top two tile bits. Setting the palette already present, as in the last row,
// changes nothing.
TEST(ReplacePaletteHighByte, KeepsFlipsAndTile)
{
    EXPECT_EQ(ReplacePaletteHighByte(0xA3, 0x89, 2), 0x29);
    EXPECT_EQ(ReplacePaletteHighByte(0xFF, 0xFF, 0), 0x0F);
    EXPECT_EQ(ReplacePaletteHighByte(0x00, 0x00, 15), 0xF0);
    EXPECT_EQ(ReplacePaletteHighByte(0x05, 0x3C, 3), 0x3C);
}

// One byte can name 256 tiles, so the first label digit is dropped: "No. 3FF" gives the same byte
// as "No. 0FF".
TEST(Build8BppEntry, UsesTheLastTwoLabelDigits)
{
    const struct {
        const char* label;
        const char* hex;
        std::uint8_t byte;
    } cases[] = {
        {"No. 000", "00", 0}, {"No. 0C8", "C8", 200}, {"No. 0FF", "FF", 255}, {"No. 3FF", "FF", 255},
    };
    for (const auto& c : cases) {
        const Built8BppEntry entry = Build8BppEntry(c.label);
        EXPECT_EQ(entry.hex, c.hex) << c.label;
        EXPECT_EQ(entry.byte, c.byte) << c.label;
    }
}

}  // namespace
}  // namespace quil
