#pragma once

class QString;

namespace quil {

class TileEditorHost;

// File > Save TileSet: the tile set written into its own file as the kind it
// was read; a tile set read from a BMP or GIF is saved as an indexed PNG
// under a name the user gives; console tile data inside another file (a ROM
// image) are written back there. False when nothing was saved.
bool SaveTileSet(TileEditorHost& host);
// File > Save TileSet As...: always asks for the name, and the tile set is
// that file's from then on.
bool SaveTileSetAs(TileEditorHost& host);

// Before something ends or replaces tile sets with unsaved changes (any
// layer's): Yes saves each (going on only if all were saved), No lets them
// go, Cancel stays. `reason` is the question's second line.
bool MayLetTileSetGo(TileEditorHost& host, const QString& reason);

}  // namespace quil
