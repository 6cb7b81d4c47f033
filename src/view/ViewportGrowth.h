#pragma once

namespace quil {

// How the height a window gains beyond its opening size is shared: the tile
// set viewport takes what its picture still needs, but at most half, so the
// map below always grows too; the map viewport takes the rest.
struct HeightShare {
    int tileSet;
    int map;
};

HeightShare ShareExtraHeight(int extra, int tileSetNeed);

}  // namespace quil
