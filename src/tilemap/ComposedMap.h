#pragma once

#include "map/CellRect.h"
#include "scene/Scene.h"

#include <memory>

namespace quil {

class EditorWindow;

// View > Show All Layers with more than one layer: picTileMap shows, over
// the active layer's map area, every shown layer as the console composes
// them (map pixel p is screen pixel p minus the active layer's scroll).
bool ShowsComposedScene(const EditorWindow& form);

// The scene's tile set of the active layer made from the one the window
// shows, when that is another picture than last time. The model stays
// while the window shows it; the file read again changes it in place for
// every layer sharing it; any other tile set is a model of its own.
void KeepSceneTileSet(EditorWindow& form);

// Whether every layer using the tile set is in the active layer's colour
// mode, so that a read of its file in that mode holds for all of them.
bool SharedInOneMode(const Scene& scene, const std::shared_ptr<TileSet>& tiles);

// Draws these cells of picTileMap composed; the caller shows them.
void ComposeMapCells(EditorWindow& form, const CellRect& cells);

// Draws the whole of picTileMap composed, or the active layer alone as the
// map drawing does when composition is off, and shows it. A layer without
// a tile set shows the other layers over its map's area.
void RedrawLayers(EditorWindow& form);

}  // namespace quil
