/*
 * Exercises the editing of a tile map held as the bytes of its file. A test starts a document with
 * reset, which gives zero entries, or with replace or open, which take bytes and a size; it then
 * edits and reads back through entryAt, copy or bytes. Edits return a MapChange, and its kind and
 * cells are checked along with the map. Bytes may end before the last cell, and edits must then
 * leave the cells without entries alone and not lengthen the data.
 */
#include "map/MapDocument.h"

#include <gtest/gtest.h>

#include <vector>

namespace quil {
namespace {

// A 4BPP map whose cell (x, y) holds tile y * width + x.
MapDocument NumberedMap(int width, int height, ColourMode mode = ColourMode::FourBpp)
{
    MapDocument map;
    map.reset(mode, width, height);
    // Painting goes cell by cell, so each tile number is set on its own. Numbers stay clear of the
    // flip and palette bits while the map has at most 1024 cells.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            map.paint({x, y}, Brush::Single(static_cast<std::uint16_t>(y * width + x)));
    return map;
}

TEST(MapDocumentTest, PaintWritesFileExactBytesInBothModes)
{
    MapDocument four;
    four.reset(ColourMode::FourBpp, 30, 20);
    EXPECT_EQ(four.paint({2, 1}, Brush::Single(0x3405)), MapChange::Cells({2, 1, 1, 1}));
    // Cell (2, 1) is entry 1 * 30 + 2 = 32, so its two bytes start at 64, low byte first.
    EXPECT_EQ(four.bytes()[64], 0x05);
    EXPECT_EQ(four.bytes()[65], 0x34);

    MapDocument eight;
    eight.reset(ColourMode::EightBpp, 30, 20);
    eight.paint({2, 1}, Brush::Single(200));
    EXPECT_EQ(eight.bytes().size(), 600u);
    // One byte per entry here, so the same cell lies at byte 32.
    EXPECT_EQ(eight.bytes()[32], 200);
}

TEST(MapDocumentTest, PaintOfTheSameEntryIsNoChange)
{
    MapDocument map;
    map.reset(ColourMode::FourBpp, 8, 8);
    EXPECT_FALSE(map.paint({0, 0}, Brush::Single(0)).changed());
}

TEST(MapDocumentTest, StampIsCutAtTheEdgesAndAtCellsWithoutEntries)
{
    MapDocument map;
    // 10 x 8 map whose file ends after 75 entries: row 7 has entries 70-74 only.
    map.replace(std::vector<std::uint8_t>(150, 0), 10, 8);
    const Brush brush(3, 2, {1, 2, 3, 4, 5, 6});
    // The stamp covers columns 8 to 10 and rows 6 to 7. Column 10 is off the map, and cells (8, 7)
    // and (9, 7) would be entries 78 and 79, past the last one. Two cells remain, and the reported
    // rectangle covers just those.
    const MapChange change = map.paint({8, 6}, brush);
    EXPECT_EQ(change, MapChange::Cells({8, 6, 2, 1}));
    EXPECT_EQ(map.entryAt({8, 6}), 1);
    EXPECT_EQ(map.entryAt({9, 6}), 2);
    EXPECT_EQ(map.bytes().size(), 150u);
    EXPECT_FALSE(map.hasEntry({8, 7}));
}

TEST(MapDocumentTest, PaintWhatKeepsTheOtherBits)
{
    struct Case {
        PaintWhat what;
        std::uint16_t expected;
    };
    // The cell holds palette 3, no flips and tile 0x321; the brush holds palette 5, both flips and
    // tile 7. Taking only the palette gives 0x5321, taking only the flips gives 0x3f21.
    for (const Case c : {Case{PaintWhat::All, 0x5c07}, Case{PaintWhat::PaletteOnly, 0x5321},
                         Case{PaintWhat::FlipsOnly, 0x3f21}}) {
        MapDocument map;
        map.reset(ColourMode::FourBpp, 8, 8);
        map.paint({0, 0}, Brush::Single(0x3321));
        map.paint({0, 0}, Brush::Single(0x5c07), c.what);
        EXPECT_EQ(map.entryAt({0, 0}), c.expected) << static_cast<int>(c.what);
    }
}

TEST(MapDocumentTest, FillTakesTheConnectedCellsOfOneEntryInsideTheArea)
{
    MapDocument map;
    map.reset(ColourMode::FourBpp, 8, 8);
    // A wall of tile 9 down column 3 splits the map.
    map.paint({3, 0}, Brush(1, 8, std::vector<std::uint16_t>(8, 9)));
    map.fill({0, 0}, Brush::Single(7), PaintWhat::All, map.bounds());
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(map.entryAt({2, y}), 7);
        EXPECT_EQ(map.entryAt({3, y}), 9);
        EXPECT_EQ(map.entryAt({4, y}), 0);
    }
    // The zero cells right of the wall reach far beyond the area, but the fill must stop at its
    // border, so (6, 6) keeps 0.
    const MapChange inside = map.fill({5, 5}, Brush::Single(1), PaintWhat::All, {4, 4, 2, 2});
    EXPECT_EQ(inside, MapChange::Cells({4, 4, 2, 2}));
    EXPECT_EQ(map.entryAt({6, 6}), 0);
}

TEST(MapDocumentTest, FillTilesAMultiCellBrushFromTheAreasTopLeft)
{
    MapDocument map;
    map.reset(ColourMode::FourBpp, 8, 8);
    // The pattern is anchored at the area's corner (1, 1), not at the clicked cell (2, 2). Cell
    // (3, 1) is two columns from the corner, so the 2-wide brush starts over there with entry 1.
    map.fill({2, 2}, Brush(2, 2, {1, 2, 3, 4}), PaintWhat::All, {1, 1, 3, 3});
    EXPECT_EQ(map.entryAt({1, 1}), 1);
    EXPECT_EQ(map.entryAt({2, 1}), 2);
    EXPECT_EQ(map.entryAt({3, 1}), 1);
    EXPECT_EQ(map.entryAt({1, 2}), 3);
    EXPECT_EQ(map.entryAt({3, 3}), 1);
    EXPECT_EQ(map.entryAt({0, 0}), 0);
}

TEST(MapDocumentTest, ReplaceEverywhereReachesUnconnectedCells)
{
    MapDocument map = NumberedMap(8, 8);
    // Gives the far corner, which held 63, the same entry as (0, 0), with no connected path of
    // equal entries between them.
    map.paint({7, 7}, Brush::Single(0));
    map.replaceEverywhere({0, 0}, Brush::Single(5), PaintWhat::All);
    EXPECT_EQ(map.entryAt({0, 0}), 5);
    EXPECT_EQ(map.entryAt({7, 7}), 5);
    EXPECT_EQ(map.entryAt({1, 0}), 1);
}

TEST(MapDocumentTest, FillAndClearLeaveCellsWithoutEntriesAlone)
{
    MapDocument map;
    map.replace(std::vector<std::uint8_t>(100, 0), 8, 8);  // 50 of 64 entries
    map.fill({0, 0}, Brush::Single(3), PaintWhat::All, map.bounds());
    EXPECT_EQ(map.bytes().size(), 100u);
    // Entry 6 * 8 + 1 = 49 is the last of the 50, so (1, 6) is filled and (2, 6) has nothing to
    // fill.
    EXPECT_EQ(map.entryAt({1, 6}), 3);
    EXPECT_FALSE(map.hasEntry({2, 6}));
    map.clear(map.bounds());
    EXPECT_EQ(map.bytes(), std::vector<std::uint8_t>(100, 0));
}

TEST(MapDocumentTest, CopyAndPasteRoundTrip)
{
    const MapDocument source = NumberedMap(16, 16);
    const Brush block = source.copy({3, 4, 5, 2});
    ASSERT_EQ(block.width(), 5);
    ASSERT_EQ(block.height(), 2);
    EXPECT_EQ(block.at(0, 0), 4 * 16 + 3);
    EXPECT_EQ(block.at(4, 1), 5 * 16 + 7);

    MapDocument target;
    target.reset(ColourMode::FourBpp, 16, 16);
    target.paint({0, 0}, block);
    EXPECT_EQ(target.copy({0, 0, 5, 2}), block);
}

TEST(MapDocumentTest, ResizeShiftAndPalettesReportTheirKind)
{
    MapDocument map = NumberedMap(8, 8);
    EXPECT_EQ(map.resize(8, 8), MapChange::None());
    EXPECT_EQ(map.resize(9, 8), MapChange::Size());
    EXPECT_EQ(map.bytes().size(), 9u * 8 * 2);
    EXPECT_EQ(map.entryAt({8, 0}), 0);
    EXPECT_EQ(map.entryAt({0, 1}), 8);
    // Direction 0 moves rows up by one: the 8 that was at (0, 1) arrives at (0, 0).
    EXPECT_EQ(map.shift(0), MapChange::All());
    EXPECT_EQ(map.entryAt({0, 0}), 8);
    EXPECT_EQ(map.changeAllPalettes(6), MapChange::All());
    EXPECT_EQ(map.entryAt({0, 0}), 0x6008);
    // Every entry has palette 6 already, so the second call must report no change.
    EXPECT_EQ(map.changeAllPalettes(6), MapChange::None());
}

TEST(MapDocumentTest, MissingTilesAreReplacedByTileZero)
{
    MapDocument map;
    map.reset(ColourMode::FourBpp, 8, 8);
    map.paint({1, 0}, Brush::Single(0x8c10));  // tile 16, palette 8, both flips
    map.paint({2, 0}, Brush::Single(0x000f));
    // With 16 tiles the last valid number is 15. The entry naming tile 16 becomes 0 as a whole,
    // losing its palette and flips as well.
    EXPECT_EQ(map.replaceMissingTiles(16), MapChange::All());
    EXPECT_EQ(map.entryAt({1, 0}), 0);
    EXPECT_EQ(map.entryAt({2, 0}), 15);
    EXPECT_EQ(map.replaceMissingTiles(16), MapChange::None());
}

TEST(MapDocumentTest, ScreenblockOrderAppliesToFilesOnly)
{
    MapDocument map;
    // The order is set before open, which rearranges the bytes by it. A screenblock is 32 x 32
    // entries, so the right one starts at file byte 2048 yet appears in the map at cell (32, 0).
    map.setScreenblockOrder(true);
    std::vector<std::uint8_t> file(64 * 32 * 2, 0);
    file[32 * 32 * 2] = 7;  // first entry of the right screenblock
    map.open(file, 64, 32);
    EXPECT_EQ(map.entryAt({32, 0}), 7);
    EXPECT_EQ(map.bytesInFileOrder(), file);
}

TEST(MapDocumentTest, SnapshotRestoresBytesSizeAndKeptPixels)
{
    MapDocument map = NumberedMap(8, 8);
    map.keepPixelsWithoutEntries(std::make_shared<const std::vector<std::uint32_t>>(3, 0xff102030u));
    const MapSnapshot before = map.snapshot();
    map.resize(10, 12);
    map.paint({9, 9}, Brush::Single(4));
    EXPECT_EQ(map.restore(before), MapChange::Size());
    EXPECT_EQ(map.snapshot(), before);
    // Restoring reports All even when the map equals the snapshot already; Size is kept for a
    // restore that alters the dimensions.
    EXPECT_EQ(map.restore(before), MapChange::All());
}

TEST(MapChangeTest, AddingKeepsTheLargerKindAndUnitesCells)
{
    MapChange change = MapChange::Cells({1, 1, 1, 1});
    change.add(MapChange::Cells({4, 2, 2, 2}));
    // The rectangles reach from (1, 1) to (5, 3) together, hence 5 x 3, including cells that
    // neither of them covers.
    EXPECT_EQ(change, MapChange::Cells({1, 1, 5, 3}));
    change.add(MapChange::All());
    EXPECT_EQ(change, MapChange::All());
    change.add(MapChange::Cells({0, 0, 1, 1}));
    EXPECT_EQ(change, MapChange::All());
    change.add(MapChange::Size());
    EXPECT_EQ(change, MapChange::Size());
}

}  // namespace
}  // namespace quil
