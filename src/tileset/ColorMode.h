#pragma once

#include "map/ColourMode.h"

namespace quil {

class TileSetHost;

// Replaces the map by tile 0 in every cell at the map's current size, zero
// entries of the mode (2 bytes a cell, or 1 in 8BPP) in TileMapBytes(), and
// resets the brush to tile 0, palette 0, no flip. Asks first unless
// SkipClearConfirm is set; clears SkipClearConfirm when done.
void ClearTileMap(TileSetHost& host, ColourMode mode);
// The same in 8BPP (eightBpp) or 4BPP mode.
void ClearTileMap(TileSetHost& host, bool eightBpp);

// Switches the colour mode, asking first while a tile set is loaded; a tile
// set with more tiles than the mode allows is dropped.
void SwitchColourMode(TileSetHost& host, ColourMode mode);
// The same for mode 4 or 8 (any other number does nothing).
void SwitchColorMode(TileSetHost& host, int mode);
// Switches unless the mode is already the window's.
void ChooseColourMode(TileSetHost& host, ColourMode mode);

// The mode menu items: switch unless the item is already checked.
void mnu4BPP_Click(TileSetHost& host);
void mnu8BPP_Click(TileSetHost& host);
void mnu8BPPText_Click(TileSetHost& host);

}  // namespace quil
