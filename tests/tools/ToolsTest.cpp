/*
 * Drives the pencil, select and fill tools with made-up pointer events and checks the map and the
 * records of a FakeToolHost. Each test builds its own host, sends press, move and release in the
 * order a user would cause them, and then looks at cells, steps, picks or the selection. Fresh
 * maps hold entry 0, which the counts of painted cells rely on.
 */
#include "FakeToolHost.h"
#include "tools/FillTool.h"
#include "tools/PencilTool.h"
#include "tools/SelectTool.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// The last field says whether the cell lies on the map; its 16 and 12 must match the size
// FakeToolHost gives its map.
ToolEvent At(int x, int y, int buttons = Tool::kLeft, bool shift = false)
{
    return {{x, y}, buttons, shift, x >= 0 && y >= 0 && x < 16 && y < 12};
}

// Adds each comparison as 0 or 1, so the result is the number of cells holding the entry.
int PaintedCells(const MapDocument& map, std::uint16_t entry)
{
    int count = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            count += map.entryAt({x, y}) == entry;
    return count;
}

TEST(PencilToolTest, AFastDragPaintsEveryCellOnTheLineAsOneStroke)
{
    FakeToolHost host;
    PencilTool pencil;
    pencil.press(host, At(1, 1));
    pencil.move(host, At(9, 5));
    pencil.release(host, At(9, 5));
    EXPECT_EQ(host.strokes, 1);
    // The line runs 8 cells across and 4 down, so one cell per column gives 9, with (5, 3) at its
    // middle.
    EXPECT_EQ(PaintedCells(host.map, 5), 9);
    EXPECT_EQ(host.map.entryAt({1, 1}), 5);
    EXPECT_EQ(host.map.entryAt({9, 5}), 5);
    EXPECT_EQ(host.map.entryAt({5, 3}), 5);
}

TEST(PencilToolTest, MovesOutsideTheMapAndOtherButtonsPaintNothing)
{
    FakeToolHost host;
    PencilTool pencil;
    pencil.press(host, At(-1, 3));
    pencil.move(host, At(20, 3));
    // This cell is on the map, so only the second held button can keep it unpainted.
    pencil.move(host, At(3, 3, Tool::kLeft | Tool::kRight));
    pencil.press(host, At(3, 3, 4));
    EXPECT_EQ(PaintedCells(host.map, 5), 0);
    EXPECT_TRUE(host.steps.empty());
}

TEST(PencilToolTest, ABlockBrushStampsWithItsTopLeftUnderThePointer)
{
    FakeToolHost host;
    host.currentBrush = Brush(2, 2, {1, 2, 3, 4});
    PencilTool pencil;
    // On the last cell of the map just the brush's first entry fits; the other three fall outside
    // and must be dropped.
    pencil.press(host, At(15, 11));
    EXPECT_EQ(host.map.entryAt({15, 11}), 1);
    pencil.move(host, At(4, 4));
    pencil.release(host, At(4, 4));
    // The stroke overlaps its own stamps on the way, but the last one lands at (4, 4) and must be
    // whole.
    EXPECT_EQ(host.map.copy({4, 4, 2, 2}), host.currentBrush);
    EXPECT_EQ(host.steps.front(), "Stamp");
}

TEST(PencilToolTest, RightPicksAndARightDragTakesTheBlockAsTheBrush)
{
    FakeToolHost host;
    host.map.paint({2, 2}, Brush(3, 2, {1, 2, 3, 4, 5, 6}));
    PencilTool pencil;
    pencil.press(host, At(2, 2, Tool::kRight));
    pencil.release(host, At(2, 2, Tool::kRight));
    // Press and release on one cell count as a pick, not as a brush of one cell.
    EXPECT_EQ(host.picked.size(), 1u);
    EXPECT_TRUE(host.taken.empty());

    // The drag runs from bottom right to top left, yet the brush must come out in map order:
    // columns 2 to 4, rows 2 to 3.
    pencil.press(host, At(4, 3, Tool::kRight));
    pencil.move(host, At(2, 2, Tool::kRight));
    pencil.release(host, At(2, 2, Tool::kRight));
    ASSERT_EQ(host.taken.size(), 1u);
    EXPECT_EQ(host.taken[0], Brush(3, 2, {1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(host.steps.empty());
}

TEST(SelectToolTest, ADragSelectsTheRectangleKeptInsideTheMap)
{
    FakeToolHost host;
    SelectTool select;
    select.press(host, At(10, 8));
    select.move(host, At(30, -4));
    select.release(host, At(30, -4));
    // The end (30, -4) is pulled in to (15, 0), so columns 10 to 15 give width 6 and rows 0 to 8
    // give height 9.
    EXPECT_EQ(host.selected, (CellRect{10, 0, 6, 9}));
    EXPECT_TRUE(host.steps.empty());
}

// A 16 x 12 map of entry 0 but for two corners of entry 9: 190 cells of 0.
TEST(FillToolTest, FillsInsideTheSelectionOnlyWhenTheClickIsInIt)
{
    struct Case {
        std::optional<CellRect> selection;
        CellPoint click;
        bool shift;
        int filled;
    };
    const CellRect selection{2, 2, 4, 3};
    // Without a selection all 190 cells fill; a click inside the 4 x 3 selection fills its 12. A
    // click outside it, or shift held inside it, fills all 190 again.
    for (const Case c : {Case{std::nullopt, {3, 3}, false, 190}, Case{selection, {3, 3}, false, 12},
                         Case{selection, {10, 10}, false, 190}, Case{selection, {3, 3}, true, 190}}) {
        FakeToolHost host;
        host.map.paint({15, 0}, Brush::Single(9));
        host.map.paint({0, 11}, Brush::Single(9));
        host.selected = c.selection;
        FillTool fill;
        fill.press(host, At(c.click.x, c.click.y, Tool::kLeft, c.shift));
        EXPECT_EQ(PaintedCells(host.map, 5), c.filled) << c.click.x << "," << c.click.y << " shift " << c.shift;
        EXPECT_EQ(PaintedCells(host.map, 9), 2);
        EXPECT_EQ(host.steps, std::vector<std::string>{"Fill"});
    }
}

TEST(FillToolTest, AFillThatChangesNothingIsNoStep)
{
    FakeToolHost host;
    // Filling 0 with 0 leaves the map unchanged, so edit records no step.
    host.currentBrush = Brush::Single(0);
    FillTool fill;
    fill.press(host, At(3, 3));
    EXPECT_TRUE(host.steps.empty());
}

}  // namespace
}  // namespace quil
