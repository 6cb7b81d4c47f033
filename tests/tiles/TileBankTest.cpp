#include "tiles/TileBank.h"

#include <gtest/gtest.h>

#include <functional>

namespace quil {
namespace {

// Two tiles side by side of an 8-bit indexed image; tile 1 is filled by
// `fill` (x, y) and tile 0 holds bank 3 throughout.
TileSet TwoTiles(const std::function<std::uint8_t(int, int)>& fill, int bitDepth = 8)
{
    IndexedImage image{2 * kTileSide, kTileSide, {}, {}};
    image.colourTable.count = 256;
    for (int y = 0; y < kTileSide; ++y)
        for (int x = 0; x < 2 * kTileSide; ++x)
            image.indices.push_back(x < kTileSide ? static_cast<std::uint8_t>(0x30 + (x + y) % 16) : fill(x - kTileSide, y));
    TileSetOrigin origin;
    origin.kind = TileSetFileKind::IndexedPng;
    origin.bitDepth = bitDepth;
    return TileSet(image.width, image.height, {}, std::move(image), origin);
}

struct BankCase {
    const char* name;
    std::function<std::uint8_t(int, int)> fill;
    int bitDepth;
    int colour;
    int blankBank;
    int expected;
};

TEST(FourBppIndexInTileTest, KeepsTheBankTheTileCarries)
{
    const BankCase cases[] = {
        {"bank 13", [](int x, int y) { return static_cast<std::uint8_t>(0xd0 + (x * y) % 16); }, 8, 7, 2, 0xd7},
        // Transparent pixels written as index 0 do not hide the tile's bank.
        {"bank 13 with index 0", [](int x, int) { return static_cast<std::uint8_t>(x < 6 ? 0 : 0xd1); }, 8, 4, 2, 0xd4},
        // Colour 0 of bank 13 is still bank 13.
        {"transparent in bank 13", [](int, int) { return std::uint8_t{0xd0}; }, 8, 9, 2, 0xd9},
        {"most pixels win", [](int x, int) { return static_cast<std::uint8_t>(x < 5 ? 0x31 : 0xd1); }, 8, 5, 0, 0x35},
        {"a tie takes the lower bank", [](int x, int) { return static_cast<std::uint8_t>(x < 4 ? 0xd1 : 0x31); }, 8, 5, 0, 0x35},
        {"bank 0", [](int x, int) { return static_cast<std::uint8_t>(x % 16); }, 8, 6, 9, 0x06},
        {"a blank tile takes the brush's bank", [](int, int) { return std::uint8_t{0}; }, 8, 3, 13, 0xd3},
        // A 4-bit file holds one bank only.
        {"a 4-bit file", [](int, int) { return std::uint8_t{0}; }, 4, 3, 13, 0x03},
    };
    for (const BankCase& c : cases) {
        const TileSet tiles = TwoTiles(c.fill, c.bitDepth);
        EXPECT_EQ(FourBppIndexInTile(tiles, 1, c.colour, c.blankBank), c.expected) << c.name;
        EXPECT_EQ(FourBppIndexInTile(tiles, 0, c.colour, c.blankBank), 0x30 + c.colour) << c.name;
    }
}

TEST(FourBppIndexInTileTest, OnlyTheColourOfABankIsTaken)
{
    const TileSet tiles = TwoTiles([](int, int) { return std::uint8_t{0xd2}; });
    EXPECT_EQ(FourBppIndexInTile(tiles, 1, 0x4a, 0), 0xda);
    // No such tile: the brush's bank.
    EXPECT_EQ(FourBppIndexInTile(tiles, 5, 2, 6), 0x62);
}

}  // namespace
}  // namespace quil
