#pragma once

#include "window/ShownTileSet.h"

namespace quil {

class EditorWindow;

ShownTileSet CurrentTileSet(const EditorWindow& form);

// Shows the tile set (the palette view and the swatches follow it) and
// picks its tile 0 as the brush; the map keeps its entries.
void PutTileSet(EditorWindow& form, const ShownTileSet& tileSet);

}  // namespace quil
