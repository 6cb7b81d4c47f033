/*
 * Runs the tile set optimiser on generated sheets and maps and checks that the picture they draw
 * is unchanged, that the tile counts add up, and that a map pointing outside the sheet is refused.
 * The first test uses random data and compares pictures through DrawBack; the second uses a small
 * hand-made sheet where the exact map bytes can be foretold. Fixed seeds keep the random cases
 * repeatable.
 */
#include "DrawBack.h"

#include "convert/TileSetOptimiser.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A sheet 4 tiles wide: tile 0 empty, then given patterns of random
// indices (bank bits included), copies of earlier tiles and flipped copies.
struct SheetPlan {
    int tiles;
    std::vector<std::pair<int, int>> copies;  // (tile, copied from); flipped when the source is negative
};

// Tiles 3, 8, 13 and so on copy the tile two before; tiles 4, 9, 14 and so on flip the tile three
// before. Both lead back to the same random tile: 3 and 4 both come from 1.
TileSheet MakeSheet(int tiles, unsigned seed)
{
    std::mt19937 random(seed);
    TileSheet sheet = TileSheet::Blank(4, tiles);
    for (int t = 1; t < tiles; ++t) {
        TilePixels pixels;
        // About a quarter of the pixels are 0 outright; the others range from 0 to 47, so 16 and
        // 32 occur too, which are not 0 but have a low nibble of 0.
        for (std::uint8_t& p : pixels) p = static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : (random() % 3) * 16 + random() % 16);
        const int kind = t % 5;
        if (kind == 3) pixels = sheet.tile(t - 2);
        // At least one flip is always set: tile 4 is mirrored left to right, tile 9 top to bottom,
        // tile 24 both ways.
        if (kind == 4) pixels = Flipped(sheet.tile(t - 3), t % 2 == 0, t % 3 == 0 || t % 2 != 0);
        sheet.setTile(t, pixels);
    }
    return sheet;
}

// One byte a cell for EightBpp, so tiles must stay below 256 there, and two bytes for the other
// modes.
Bytes MakeMap(int cells, int tiles, TileMode mode, unsigned seed, int skipEvery)
{
    std::mt19937 random(seed);
    Bytes bytes;
    for (int c = 0; c < cells; ++c) {
        int tile = static_cast<int>(random() % static_cast<unsigned>(tiles));
        // With skipEvery 3, tiles 1, 4, 7 and so on become tile 0, which leaves them unused in the
        // map.
        if (skipEvery > 0 && tile % skipEvery == 1) tile = 0;
        // Drawn even when EightBpp ignores the upper bits, so one seed picks the same tiles in
        // each mode.
        const unsigned word = static_cast<unsigned>(tile) | (random() % 4) << 10 | (random() % 16) << 12;
        bytes.push_back(static_cast<std::uint8_t>(mode == TileMode::EightBpp ? tile : word & 0xff));
        if (mode != TileMode::EightBpp) bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

// 256 different values, 100 to 355, so no two indices share a colour value.
std::array<std::uint16_t, 256> Palette()
{
    std::array<std::uint16_t, 256> palette;
    std::iota(palette.begin(), palette.end(), std::uint16_t{100});
    return palette;
}

TEST(TileSetOptimiser, TheMapShowsTheSamePictureAfterwards)
{
    // The two options are matching flipped tiles, then dropping unused ones; left out, both are
    // on.
    const struct {
        std::string name;
        TileMode mode;
        OptimiseOptions options;
        int skipEvery;
    } cases[] = {
        {"4BPP", TileMode::FourBpp, {}, 0},
        {"4BPP, unused tiles", TileMode::FourBpp, {}, 3},
        {"4BPP, unused tiles kept", TileMode::FourBpp, {true, false}, 3},
        {"4BPP without flips", TileMode::FourBpp, {false, true}, 3},
        {"8BPP", TileMode::EightBpp, {}, 3},
        {"8BPP text", TileMode::EightBppText, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TileSheet sheet = MakeSheet(60, 7);
        const Bytes map = MakeMap(32 * 20, 60, c.mode, 8, c.skipEvery);
        const OptimiseOutcome outcome = OptimiseTileSet(sheet, map, c.mode, c.options);
        ASSERT_TRUE(outcome.ok()) << *outcome.refusal;
        const OptimiseResult& r = outcome.result;
        EXPECT_EQ(test::DrawBack(r.tiles, r.mapBytes, 32, 20, c.mode, Palette()),
                  test::DrawBack(sheet, map, 32, 20, c.mode, Palette()));
        EXPECT_EQ(r.tiles.tile(0), sheet.tile(0));
        EXPECT_EQ(r.tilesBefore, 60);
        // Each original tile is either kept, merged into another or dropped, and never counted
        // twice.
        EXPECT_EQ(r.tilesAfter + r.merged + r.dropped, r.tilesBefore);
        // The sheet is filled up to whole rows, so it can hold more tiles than were kept.
        EXPECT_GE(r.tiles.tileCount(), r.tilesAfter);
        EXPECT_EQ(r.tiles.widthTiles(), 4);
        if (!c.options.dropUnused) {
            EXPECT_EQ(r.dropped, 0);
        }
    }
}

TEST(TileSetOptimiser, CountsOfCopiesFlipsAndUnusedTiles)
{
    // Tiles: 0 empty, 1 A, 2 B, 3 copy of A, 4 A flipped, 5 C unused, and
    // the row's last two, empty like tile 0.
    TileSheet sheet = TileSheet::Blank(8, 6);
    TilePixels a{}, b{}, c{};
    for (int k = 0; k < 64; ++k) {
        a[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k % 7);
        b[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k % 3);
        c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k % 5 + 1);
    }
    for (const auto& [tile, pixels] : {std::pair{1, a}, {2, b}, {3, a}, {4, Flipped(a, true, false)}, {5, c}})
        sheet.setTile(tile, pixels);
    // Four entries: tile 3, tile 4 in bank 3, tile 2 flipped left to right, and tile 0.
    const Bytes map = {3, 0x00, 4, 0x30, 2, 0x04, 0, 0};
    // By default tiles 3, 4, 6 and 7 merge and 5 is dropped, leaving 3 of 8. The second entry
    // turns from 4, 0x30 into 1, 0x34: bank 3 stays and the flip bit is added. Without flips, tile
    // 4 survives and moves down to number 3.
    const struct {
        std::string name;
        TileMode mode;
        OptimiseOptions options;
        int after, merged, dropped;
        Bytes mapBytes;
    } cases[] = {
        {"4BPP", TileMode::FourBpp, {}, 3, 4, 1, {1, 0x00, 1, 0x34, 2, 0x04, 0, 0}},
        {"keep unused", TileMode::FourBpp, {true, false}, 4, 4, 0, {1, 0x00, 1, 0x34, 2, 0x04, 0, 0}},
        {"no flips", TileMode::FourBpp, {false, true}, 4, 3, 1, {1, 0x00, 3, 0x30, 2, 0x04, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const OptimiseOutcome outcome = OptimiseTileSet(sheet, map, k.mode, k.options);
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(outcome.result.tilesAfter, k.after);
        EXPECT_EQ(outcome.result.merged, k.merged);
        EXPECT_EQ(outcome.result.dropped, k.dropped);
        EXPECT_EQ(outcome.result.mapBytes, k.mapBytes);
    }
}

TEST(TileSetOptimiser, AMapShowingAMissingTileIsRefused)
{
    // Entry 1 is within the 8 tiles, so the message has to name the second entry.
    const OptimiseOutcome outcome = OptimiseTileSet(TileSheet::Blank(4, 8), Bytes{1, 0, 9, 0}, TileMode::FourBpp, {});
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(*outcome.refusal, "The map shows tile 9; the tile set holds 8 tiles.");
}

}  // namespace
}  // namespace quil
