#pragma once

#include "window/ShownTileSet.h"

namespace quil {

class TileSetHost;
struct EditorModel;

// The open tile set as the model holds it.
ShownTileSet CurrentTileSet(const EditorModel& model);

// Shows the tile set (the palette view and the swatches follow it) and
// picks its tile 0 as the brush; the map keeps its entries.
void PutTileSet(TileSetHost& host, const ShownTileSet& tileSet);

}  // namespace quil
