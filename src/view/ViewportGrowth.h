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

// The width the tile set viewport gains from the window's extra width: all
// that its picture needs to show whole, when there is that much; otherwise
// none, so the frames beside it keep their places while it scrolls anyway.
// The map below takes the whole extra width either way.
int TileSetWidening(int extra, int tileSetNeed);

}  // namespace quil
