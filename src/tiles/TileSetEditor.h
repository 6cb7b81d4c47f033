#pragma once

#include "map/ColourMode.h"
#include "palette/PaletteBanks.h"
#include "tiles/TileSet.h"
#include "tiles/TileSetChange.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// A pixel of a tile set, from its top left.
struct TilePixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const TilePixelPoint&) const = default;
};

// The edits of a tile set's colour indices and tile order. Each keeps the
// plain view's pixels in step (an index edited takes the colour the plain
// view gives it: that of its other pixels, else the file's own colour table,
// else the console colour table), keeps the width in tiles, and says what changed and how
// the entries naming the tiles are renumbered. Only a tile set with colour
// indices is edited; `mode` is that of the maps using it.
class TileSetEditor {
public:
    // The index into every pixel of a stroke that lies on a tile.
    static TileSetEdit paint(TileSet& tiles, std::span<const TilePixelPoint> stroke, std::uint8_t index);
    // A tile of index 0 before `at`; entries of `at` and later name the next.
    static TileSetEdit insertBlank(TileSet& tiles, int at, ColourMode mode);
    // A copy of `at` after it; entries of later tiles name the next.
    static TileSetEdit duplicate(TileSet& tiles, int at, ColourMode mode);
    // Later tiles move down one, as do their entries; entries of `at` name
    // tile 0 (the caller asks first, see CellsNamingTile).
    static TileSetEdit remove(TileSet& tiles, int at);
    // The tile taken out and put in at `to`, the tiles between shifting one
    // place; entries follow their tiles. A neighbour is a swap.
    static TileSetEdit move(TileSet& tiles, int from, int to);
    // The tile's pixels mirrored; entries naming it toggle the flip bit, so
    // that the map looks as before, where the mode has flip bits.
    static TileSetEdit flip(TileSet& tiles, int tile, bool horizontal, ColourMode mode);

private:
    // The tiles in a new order: the new tile p is old tile sourceOf[p], or
    // blank where that is -1.
    static TileSetChange rearrange(TileSet& tiles, const std::vector<int>& sourceOf);
    // The plain view's colour of every index.
    static IndexColours colours(const TileSet& tiles);
    static void setIndex(TileSet& tiles, std::size_t at, std::uint8_t index, const IndexColours& colours);
};

}  // namespace quil
