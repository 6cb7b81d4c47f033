/*
 * Checks stepping through the zoom levels 1, 2, 3, 4, 6 and 8, and the test for being one of them.
 * Steps count levels rather than zoom units, so 4 plus one step is 6.
 */
#include "view/ZoomLevels.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

TEST(ZoomLevels, StepsWalkTheLevelsAndStopAtTheEnds)
{
    struct Case {
        int zoom;
        int steps;
        int result;
    };
    // Steps past an end are dropped: 2 by 20 stops at 8, and 6 by -20 stops at 1.
    const Case cases[] = {
        {1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 6}, {6, 1, 8}, {8, 1, 8},
        {8, -1, 6}, {6, -1, 4}, {4, -1, 3}, {3, -1, 2}, {2, -1, 1}, {1, -1, 1},
        {1, 3, 4}, {8, -4, 2}, {2, 20, 8}, {6, -20, 1}, {4, 0, 4},
        // Between levels the first step lands on the neighbour.
        {5, 1, 6}, {5, -1, 4}, {7, 1, 8}, {0, 1, 1}, {9, -1, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomStepped(c.zoom, c.steps), c.result) << c.zoom << " by " << c.steps;
}

TEST(ZoomLevels, OnlyTheListedLevelsAreLevels)
{
    // The range passes both ends and includes the gaps 5 and 7.
    for (int zoom = -2; zoom <= 10; ++zoom) {
        const bool listed = zoom == 1 || zoom == 2 || zoom == 3 || zoom == 4 || zoom == 6 || zoom == 8;
        EXPECT_EQ(IsZoomLevel(zoom), listed) << zoom;
    }
}

}  // namespace
}  // namespace quil
