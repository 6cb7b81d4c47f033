/*
 * Checks the arithmetic that ties a scroll value to the cell under a point. CellUnderPoint is a
 * slow but plain reference, and the tests compare CellAtPoint and ScrollValueKeepingCell with it
 * over many spans, values and points. Scroll values run from a negative far end up to 0.
 */
#include "view/ScrollAnchor.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// The cell under a point, found by walking the cells' screen spans.
int CellUnderPoint(double point, int value, int span)
{
    // Spans are half open, so a point on a border belongs to the right-hand cell: with value 0 and
    // span 8, point 8.0 is in cell 1. The range must cover each cell the tests can reach, or the
    // 1000 below is returned.
    for (int cell = -200; cell < 200; ++cell) {
        const int left = (value + cell) * span;
        if (point >= left && point < left + span)
            return cell;
    }
    return 1000;
}

TEST(ScrollAnchor, CellAtPointMatchesTheCellsOnScreen)
{
    for (int span : {8, 16, 24, 48, 64})
        for (int value : {0, -1, -7, -30})
            for (double point : {0.0, 0.5, 7.0, 8.0, 15.99, 100.0, 271.5, 543.0})
                EXPECT_EQ(CellAtPoint(point, value, span), CellUnderPoint(point, value, span))
                    << span << " " << value << " " << point;
}

// Whatever the spans before and after, the cell stays under the point
// whenever some value within the range can put it there.
TEST(ScrollAnchor, KeepsTheCellUnderThePointWhereTheRangeAllows)
{
    constexpr int FarEnd = -40;
    for (int span : {8, 16, 24, 32, 48, 64}) {
        for (int cell = 0; cell < 64; cell += 3) {
            for (double point : {0.0, 3.5, 100.0, 271.0, 543.9}) {
                const int value = ScrollValueKeepingCell(cell, point, span, FarEnd);
                ASSERT_GE(value, FarEnd);
                ASSERT_LE(value, 0);
                bool reachable = false;
                // Tries every value in the range, so the expectation doesn't depend on the formula
                // under test.
                for (int v = FarEnd; v <= 0; ++v)
                    reachable = reachable || CellUnderPoint(point, v, span) == cell;
                if (reachable) {
                    EXPECT_EQ(CellUnderPoint(point, value, span), cell) << span << " " << cell << " " << point;
                } else {
                    // Out of reach means clamped to an end: cell 0 at point 100 with span 8 would
                    // need value 12, so 0 is the nearest.
                    EXPECT_TRUE(value == 0 || value == FarEnd) << span << " " << cell << " " << point;
                }
            }
        }
    }
}

TEST(ScrollAnchor, APictureThatFitsStaysAtTheEdge)
{
    // Cell 10 under point 5 would need value -10, but a far end of 0 leaves no room to scroll.
    EXPECT_EQ(ScrollValueKeepingCell(10, 5.0, 16, 0), 0);
    EXPECT_EQ(ScrollValueKeepingCell(0, 500.0, 16, -3), 0);
    // Value -60 would be needed here, so the result stops at the far end.
    EXPECT_EQ(ScrollValueKeepingCell(60, 0.0, 64, -5), -5);
}

}  // namespace
}  // namespace quil
