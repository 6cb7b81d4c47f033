/*
 * Checks with tables of cases how extra window space is divided between the tile set and the map.
 * In height the tile set gets its need, capped at half, and the map gets the rest; in width it
 * gets its whole need or nothing.
 */
#include "view/ViewportGrowth.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

TEST(ViewportGrowth, TileSetTakesWhatItsPictureNeedsUpToHalf)
{
    struct Case {
        int extra;
        int need;
        int tileSet;
        int map;
    };
    // Of 301 the tile set's half rounds down to 150 and the map takes the odd one. A negative need
    // counts as none, and a negative extra gives both 0.
    const Case cases[] = {
        {0, 300, 0, 0},     {300, 0, 0, 300},    {300, -41, 0, 300}, {300, 87, 87, 213},
        {300, 150, 150, 150}, {300, 855, 150, 150}, {301, 855, 150, 151}, {-20, 50, 0, 0},
    };
    for (const Case& c : cases) {
        const HeightShare share = ShareExtraHeight(c.extra, c.need);
        EXPECT_EQ(share.tileSet, c.tileSet) << c.extra << " " << c.need;
        EXPECT_EQ(share.map, c.map) << c.extra << " " << c.need;
    }
}

TEST(ViewportGrowth, TileSetWidensOnlyWhenItsPictureThenShowsWhole)
{
    struct Case {
        int extra;
        int need;
        int widening;
    };
    // A need of 16 is met by exactly 16 but not by 15, and no part of it is handed out.
    const Case cases[] = {
        {200, 16, 16}, {16, 16, 16}, {15, 16, 0}, {200, 272, 0}, {0, 0, 0},
        {200, 0, 0},   {200, -112, 0}, {-20, 16, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileSetWidening(c.extra, c.need), c.widening) << c.extra << " " << c.need;
    }
}

}  // namespace
}  // namespace quil
