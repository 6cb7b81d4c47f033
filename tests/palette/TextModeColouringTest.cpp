/*
 * Draws a small map of 256-colour tiles, once in palette colours and once in the tile set's own,
 * and compares the pixels with a separate decoding. RandomTiles and TextEntries supply the input,
 * and ConsoleIndex takes each map pixel back to its tile index from the raw entry bits. The map
 * includes flipped tiles, tiles the set lacks and a cell without an entry, so the fallback colours
 * are tested too.
 */
#include "palette/MapColouring.h"

#include <gtest/gtest.h>

#include <random>

namespace quil {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 5;

// 4 x 3 tiles of random indices: no tile looks like another or its mirror.
IndexedImage RandomTiles()
{
    // The fixed seed gives the same tiles on each run, so a failure can be repeated.
    std::mt19937 random(19);
    IndexedImage tiles;
    tiles.width = 32;
    tiles.height = 24;
    tiles.indices.resize(32 * 24);
    for (std::uint8_t& index : tiles.indices) index = static_cast<std::uint8_t>(random());
    return tiles;
}

// Every tile, every flip, palette bits that differ from cell to cell, and
// in every ninth cell a tile the set lacks; the last cell has no entry.
std::vector<std::uint8_t> TextEntries()
{
    std::vector<std::uint8_t> bytes;
    // Stops one short of the 35 cells, which leaves the last cell without its two bytes.
    for (int k = 0; k < kColumns * kRows - 1; ++k) {
        // Cell 8 asks for tile 408, past the 12 in the set but still within the ten bits of a tile
        // number.
        const unsigned tile = k % 9 == 8 ? 400 + k : k % 12;
        // Bits 10 and 11 are the flips and bits 12 to 15 the palette. Cell 5 gives tile 5, one
        // flip and palette 3, so 0x3405.
        const unsigned entry = tile | ((k % 4) << 10) | ((k * 7 % 16) << 12);
        bytes.push_back(static_cast<std::uint8_t>(entry & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

// The index the console fetches for map pixel (x, y) of a 256-colour text
// background; nothing for the backdrop.
std::optional<std::uint8_t> ConsoleIndex(const IndexedImage& tiles, const std::vector<std::uint8_t>& bytes, int x,
                                         int y)
{
    const std::size_t k = static_cast<std::size_t>(y / 8) * kColumns + x / 8;
    // Both bytes of the entry must be there.
    if (2 * k + 1 >= bytes.size()) return std::nullopt;
    const unsigned entry = bytes[2 * k] | bytes[2 * k + 1] << 8;
    const unsigned tile = entry & 0x3ff;
    if (tile >= 12) return std::nullopt;
    // Bit 10 mirrors the tile from left to right, so column 2 reads column 5; the next line does
    // the same for rows with bit 11.
    const int px = entry & 0x400 ? 7 - x % 8 : x % 8;
    const int py = entry & 0x800 ? 7 - y % 8 : y % 8;
    // The set is four tiles wide, so tile 6 starts at pixel (16, 8). The palette bits play no
    // part.
    return tiles.at(static_cast<int>(tile % 4) * 8 + px, static_cast<int>(tile / 4) * 8 + py);
}

TEST(TextModeColouringTest, APixelOfIndexIShowsColourIWithTheCellsFlips)
{
    const IndexedImage tiles = RandomTiles();
    const std::vector<std::uint8_t> bytes = TextEntries();
    const MapShape shape = MapShapeIn(ColourMode::EightBppText, kColumns, kRows);
    ASSERT_FALSE(shape.fourBpp);
    ASSERT_TRUE(shape.twoByteEntries);
    // Only bit 0 is set although the entries carry many palette numbers, because these bits have
    // no meaning with 256 colours.
    EXPECT_EQ(UsedBanks(bytes, shape), 1u);

    IndexColours colours{};
    // The odd multiplier makes all 256 colours different, so a wrong index cannot pass. The carry
    // past 24 bits at the highest indices falls into alpha bits that are already set.
    for (int i = 0; i < kPaletteColours; ++i) colours[static_cast<std::size_t>(i)] = 0xff000000u | (i * 0x010305u + 7);
    // The 12 tiles stand in one column, 8 pixels wide and 96 high.
    std::vector<std::uint32_t> strip(8 * 8 * 12);
    ColourTileStrip(tiles, colours, {strip.data(), 8, 8 * 12, 8});
    // A read-only view of the same memory, so the strip must be coloured before the map is drawn.
    const ConstPixelRows bank0{strip.data(), 8, 8 * 12, 8};
    const std::uint32_t backdrop = 0xff123456u;
    const int width = kColumns * 8;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * kRows * 8);
    DrawMapInBankColours({&bank0, 1}, bytes, shape, backdrop, {pixels.data(), width, kRows * 8, width});
    const std::vector<std::uint8_t> slots = MapPaletteSlots(tiles, bytes, shape);

    for (int y = 0; y < kRows * 8; ++y)
        for (int x = 0; x < width; ++x) {
            const std::optional<std::uint8_t> index = ConsoleIndex(tiles, bytes, x, y);
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            ASSERT_EQ(pixels[at], index ? colours[*index] : backdrop) << x << "," << y;
            // Where no tile is drawn, the slot is 0, the same as for a pixel of index 0.
            ASSERT_EQ(slots[at], index.value_or(0)) << x << "," << y;
        }
}

TEST(TextModeColouringTest, TheTileSetsOwnColoursAreCopiedWithFlips)
{
    const IndexedImage tiles = RandomTiles();
    std::vector<std::uint32_t> tileSet(32 * 24);
    // Puts the index into green, so each drawn pixel shows which index it was copied from.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) tileSet[static_cast<std::size_t>(y) * 32 + x] = 0xff000000u | tiles.at(x, y) << 8;
    const std::vector<std::uint8_t> bytes = TextEntries();
    const int width = kColumns * 8;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * kRows * 8);
    const std::uint32_t missing = 0xffabcdefu;
    DrawMapInTileSetColours({tileSet.data(), 32, 24, 32}, bytes, MapShapeIn(ColourMode::EightBppText, kColumns, kRows),
                            missing, {pixels.data(), width, kRows * 8, width});
    // Leaves out the bottom row of cells, which holds the cell without an entry.
    for (int y = 0; y < kRows * 8 - 8; ++y)
        for (int x = 0; x < width; ++x) {
            const std::optional<std::uint8_t> index = ConsoleIndex(tiles, bytes, x, y);
            const std::uint32_t expected = index ? 0xff000000u | *index << 8 : missing;
            ASSERT_EQ(pixels[static_cast<std::size_t>(y) * width + x], expected) << x << "," << y;
        }
}

}  // namespace
}  // namespace quil
