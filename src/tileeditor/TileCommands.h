#pragma once

namespace quil {

class TileEditorHost;

// Edit > Tiles: each acts on the brush's tile as one undo step that puts
// back the tile set and every renumbered map together, and says in the
// status bar how many entries were renumbered.
void InsertBlankTile(TileEditorHost& host);
void DuplicateTile(TileEditorHost& host);
// Asks first when cells use the tile: they are drawn with tile 0.
void DeleteTile(TileEditorHost& host);
// -1 left, +1 right: a swap with the neighbour.
void MoveTileBy(TileEditorHost& host, int step);
// The tiles between shift one place (a drag in the tile set).
void MoveTile(TileEditorHost& host, int from, int to);
// In 8BPP (no flip bits) asks first when cells use the tile.
void FlipTilePixels(TileEditorHost& host, bool horizontally);

}  // namespace quil
