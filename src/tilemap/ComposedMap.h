#pragma once

#include "map/CellRect.h"

namespace quil {

class EditorWindow;

// View > Show All Layers with more than one layer: picTileMap shows, over
// the active layer's map area, every shown layer as the console composes
// them (map pixel p is screen pixel p minus the active layer's scroll).
bool ShowsComposedScene(const EditorWindow& form);

// The scene's tile set of the active layer made from the one the window
// shows, when that is another picture than last time.
void KeepSceneTileSet(EditorWindow& form);

// Draws these cells of picTileMap composed; the caller shows them.
void ComposeMapCells(EditorWindow& form, const CellRect& cells);

// Draws the whole of picTileMap composed, or the active layer alone as the
// map drawing does when composition is off, and shows it. A layer without
// a tile set shows the other layers over its map's area.
void RedrawLayers(EditorWindow& form);

}  // namespace quil
