#include "map/MapDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quil {
namespace {

// The 16-bit entry of cell k of a map file of 2-byte entries, low byte first.
std::uint16_t FileEntry(const std::vector<std::uint8_t>& bytes, std::size_t k)
{
    return static_cast<std::uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
}

// A map whose every entry has a tile, flips and palette bits of its own, as a
// game's file of 256-colour text map entries may hold them.
std::vector<std::uint8_t> GameFile(int width, int height)
{
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < width * height; ++k) {
        const auto entry = static_cast<std::uint16_t>((k * 37) % 1024 | (k % 4) << 10 | ((k * 5) % 16) << 12);
        bytes.push_back(static_cast<std::uint8_t>(entry & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

MapDocument TextMap(int width, int height)
{
    MapDocument map;
    map.reset(ColourMode::EightBppText, width, height);
    map.open(GameFile(width, height), width, height);
    return map;
}

TEST(TextModeDocumentTest, EntriesAreTwoBytesWithTenTileBitsAndFlips)
{
    EXPECT_EQ(EntryBytesOf(ColourMode::EightBppText), 2u);
    EXPECT_TRUE(HasFlipBits(ColourMode::EightBppText));
    EXPECT_FALSE(HasPaletteBits(ColourMode::EightBppText));
    EXPECT_EQ(TileOf(0xdfff, ColourMode::EightBppText), 0x3ff);

    MapDocument map;
    map.reset(ColourMode::EightBppText, 32, 20);
    EXPECT_EQ(map.bytes(), std::vector<std::uint8_t>(1280, 0));
    map.paint({3, 2}, Brush::Single(0x0e05));  // tile 0x205, both flips
    EXPECT_EQ(map.bytes()[2 * (2 * 32 + 3)], 0x05);
    EXPECT_EQ(map.bytes()[2 * (2 * 32 + 3) + 1], 0x0e);
    EXPECT_EQ(map.entryAt({3, 2}), 0x0e05);
}

// Every edit that does not paint keeps each entry whole, palette bits too.
TEST(TextModeDocumentTest, ResizeShiftAndUndoKeepThePaletteBits)
{
    const std::vector<std::uint8_t> file = GameFile(32, 20);
    MapDocument map = TextMap(32, 20);
    ASSERT_EQ(map.bytes(), file);
    const MapSnapshot before = map.snapshot();

    map.resize(31, 21);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 31; ++x)
            ASSERT_EQ(map.entryAt({x, y}), FileEntry(file, static_cast<std::size_t>(y * 32 + x))) << x << "," << y;
    EXPECT_EQ(map.entryAt({0, 20}), 0);

    map.restore(before);
    struct Shift {
        int direction;
        int dx;
        int dy;  // the cell that moves into (x, y) is (x + dx, y + dy)
    };
    for (const Shift s : {Shift{0, 0, 1}, Shift{1, 0, -1}, Shift{2, -1, 0}, Shift{3, 1, 0}}) {
        map.restore(before);
        EXPECT_EQ(map.shift(s.direction), MapChange::All());
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 32; ++x) {
                const int fromX = (x + s.dx + 32) % 32;
                const int fromY = (y + s.dy + 20) % 20;
                ASSERT_EQ(map.entryAt({x, y}), FileEntry(file, static_cast<std::size_t>(fromY * 32 + fromX)))
                    << "shift " << s.direction << " at " << x << "," << y;
            }
    }
    map.restore(before);
    EXPECT_EQ(map.bytes(), file);
}

TEST(TextModeDocumentTest, PaintsWriteTheBrushAndOnlyFlipsOnlyKeepsThePaletteBits)
{
    struct Case {
        PaintWhat what;
        std::uint16_t brush;
        std::uint16_t expected;
    };
    // The cell holds tile 0x123, horizontal flip, palette bits 0xA.
    const Case cases[] = {
        {PaintWhat::All, 0x0805, 0x0805},
        {PaintWhat::All, 0x7805, 0x7805},  // a block copied from a map keeps what it held
        {PaintWhat::FlipsOnly, 0x0805, 0xa923},
        {PaintWhat::PaletteOnly, 0x3005, 0xa523},  // no palette bits to paint in this mode
    };
    for (const Case& c : cases) {
        MapDocument map;
        map.reset(ColourMode::EightBppText, 8, 8);
        map.replace({0x23, 0xa5}, 1, 1);
        map.paint({0, 0}, Brush::Single(c.brush), c.what);
        EXPECT_EQ(map.entryAt({0, 0}), c.expected) << static_cast<int>(c.what) << " " << c.brush;
    }
}

TEST(TextModeDocumentTest, ChangeAllPalettesChangesNothing)
{
    MapDocument map = TextMap(32, 20);
    EXPECT_EQ(map.changeAllPalettes(6), MapChange::None());
    EXPECT_EQ(map.bytes(), GameFile(32, 20));
}

TEST(TextModeDocumentTest, ABlockCopiedAndPastedKeepsItsPaletteBits)
{
    const MapDocument source = TextMap(32, 20);
    const Brush block = source.copy({4, 3, 5, 2});
    MapDocument target;
    target.reset(ColourMode::EightBppText, 16, 16);
    target.paint({1, 1}, block);
    EXPECT_EQ(target.copy({1, 1, 5, 2}), block);
    EXPECT_EQ(target.entryAt({1, 1}), FileEntry(GameFile(32, 20), 3 * 32 + 4));
}

TEST(TextModeDocumentTest, MissingTilesAreJudgedOnTheTenTileBits)
{
    MapDocument map;
    map.reset(ColourMode::EightBppText, 4, 1);
    map.paint({0, 0}, Brush(4, 1, {0xf12b, 0x012c, 0x0d00, 0x0205}));  // tiles 299, 300, 256, 517
    EXPECT_EQ(map.replaceMissingTiles(300), MapChange::All());
    EXPECT_EQ(map.copy(map.bounds()), Brush(4, 1, {0xf12b, 0, 0x0d00, 0}));
}

TEST(TextModeDocumentTest, WideMapsLieInScreenblocksInTheirFiles)
{
    for (const int height : {32, 64}) {
        SCOPED_TRACE(height);
        const std::vector<std::uint8_t> file = GameFile(64, height);
        MapDocument map;
        map.reset(ColourMode::EightBppText, 64, height);
        map.setScreenblockOrder(true);
        map.open(file, 64, height);
        // Cell (32, 0) is the first entry of the second screenblock.
        EXPECT_EQ(map.entryAt({32, 0}), FileEntry(file, 32 * 32));
        EXPECT_EQ(map.entryAt({31, 1}), FileEntry(file, 32 + 31));
        EXPECT_EQ(map.entryAt({0, height - 1}), FileEntry(file, (height == 64 ? 2 * 1024 : 0) + 31 * 32));
        EXPECT_EQ(map.bytesInFileOrder(), file);
    }
}

}  // namespace
}  // namespace quil
