/*
 * Checks the small values that map editing is built from: blocks of cell entries, their hex text
 * and the cells along a line. Brush results are compared whole with an expected Brush, and text is
 * read back to prove that nothing is lost. Refused text gives an empty result, while entries that
 * do not fit the stated size give the default brush.
 */
#include "map/Brush.h"
#include "map/BrushText.h"
#include "map/CellLine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quil {
namespace {

TEST(BrushTest, FlipsSwapCellsAndToggleEachCellsFlipBit)
{
    // Bit 10 is the horizontal flip and bit 11 the vertical one. In the horizontal case 0x0402
    // moves left and loses bit 10, giving 0x0002, while 0x0001 moves right and gains it, giving
    // 0x0401.
    const Brush brush(2, 2, {0x0001, 0x0402, 0x0803, 0x0c04});
    EXPECT_EQ(brush.flippedHorizontally(), Brush(2, 2, {0x0002, 0x0401, 0x0804, 0x0c03}));
    EXPECT_EQ(brush.flippedVertically(), Brush(2, 2, {0x0003, 0x0404, 0x0801, 0x0c02}));
    EXPECT_EQ(brush.flippedHorizontally().flippedHorizontally(), brush);
}

TEST(BrushTest, ATileRectangleAndItsMissingTiles)
{
    // Column 2 of row 1 in a set 16 tiles wide is tile 1 * 16 + 2 = 0x12, joined with palette bits
    // 0x3000.
    const Brush block = Brush::OfTiles({2, 1, 2, 2}, 16, 0x3000);
    EXPECT_EQ(block, Brush(2, 2, {0x3012, 0x3013, 0x3022, 0x3023}));
    EXPECT_FALSE(block.namesMissingTiles(0x24, ColourMode::FourBpp));
    EXPECT_TRUE(block.namesMissingTiles(0x23, ColourMode::FourBpp));
    EXPECT_EQ(block.withMissingTilesZeroed(0x23, ColourMode::FourBpp), Brush(2, 2, {0x3012, 0x3013, 0x3022, 0}));
    EXPECT_TRUE(Brush::Single(0x100).namesMissingTiles(256, ColourMode::EightBpp)) << "no byte";
    EXPECT_FALSE(Brush::Single(0x100).namesMissingTiles(257, ColourMode::EightBppText));
}

TEST(BrushTest, AMismatchedSizeGivesTheSingleZeroBrush)
{
    EXPECT_EQ(Brush(2, 2, {1, 2, 3}), Brush());
    EXPECT_TRUE(Brush().isSingle());
}

TEST(BrushTextTest, RoundTripsInBothEntryWidths)
{
    const Brush brush(3, 2, {0x0001, 0xa3ff, 0x1234, 0x00c8, 0x0000, 0xffff});
    EXPECT_EQ(BrushToText(brush, true), "0001 A3FF 1234\n00C8 0000 FFFF\n");
    EXPECT_EQ(BrushFromText(BrushToText(brush, true)), brush);
    const Brush bytes(2, 1, {0x0c, 0xff});
    EXPECT_EQ(BrushToText(bytes, false), "0C FF\n");
    EXPECT_EQ(BrushFromText("0C FF"), bytes);
}

TEST(BrushTextTest, RefusesWhatIsNoBlockOfHexEntries)
{
    for (const char* text : {"", "\n\n", "hello", "12 34\n56", "12345", "0x12", "12 G4"}) {
        EXPECT_FALSE(BrushFromText(text)) << text;
    }
    std::string tooWide;
    for (int i = 0; i < 65; ++i)
        tooWide += "0 ";
    EXPECT_FALSE(BrushFromText(tooWide));
    EXPECT_TRUE(BrushFromText(" 1  2 \r\n\n 3 4\n"));
}

TEST(CellLineTest, StepsToANeighbourEachTimeFromEndToEnd)
{
    struct Case {
        CellPoint from;
        CellPoint to;
        std::size_t cells;
    };
    // The line has one cell more than the longer of its two distances: (2,9) to (7,1) spans 5 and
    // 8, so 9 cells.
    for (const Case c : {Case{{0, 0}, {0, 0}, 1}, Case{{0, 0}, {5, 0}, 6}, Case{{5, 3}, {0, 3}, 6},
                         Case{{0, 0}, {3, 3}, 4}, Case{{2, 9}, {7, 1}, 9}, Case{{10, 0}, {0, 63}, 64}}) {
        const std::vector<CellPoint> line = CellsOnLine(c.from, c.to);
        ASSERT_EQ(line.size(), c.cells);
        EXPECT_EQ(line.front(), c.from);
        EXPECT_EQ(line.back(), c.to);
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LE(std::abs(line[i].x - line[i - 1].x), 1);
            EXPECT_LE(std::abs(line[i].y - line[i - 1].y), 1);
        }
    }
}

}  // namespace
}  // namespace quil
