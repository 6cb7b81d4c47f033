#pragma once

#include "map/MapDocument.h"
#include "tiles/TileRenumbering.h"

namespace quil {

// What a renumbering did to a map: the cells to redraw, and how many stored
// entries it changed.
struct RenumberedMap {
    MapChange change;
    int entries = 0;
};

// Every stored entry of the map renumbered, bytes after the last cell
// included, so that they still name the tiles they named.
RenumberedMap Renumber(MapDocument& map, const TileRenumbering& renumbering);

// The map's cells whose entry names the tile.
int CellsNamingTile(const MapDocument& map, int tile);

}  // namespace quil
