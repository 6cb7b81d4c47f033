#pragma once

namespace quil {

class frmMain;

// Replaces the map by tile 0 in every cell at the map's current size, zero
// bytes in TileMapBytes (2 per cell, or 1 per cell when eightBpp), and resets
// the brush to tile 0, palette 0, no flip. Asks first unless
// SkipClearConfirm is set; clears SkipClearConfirm when done.
void ClearTileMap(frmMain& form, bool eightBpp);

// Switches the colour mode to 4 or 8 (any other number does nothing), asking
// first while a tile set is loaded; a tile set too big for 8BPP is dropped.
void SwitchColorMode(frmMain& form, int mode);

// The mode menu items: switch unless the item is already checked.
void mnu4BPP_Click(frmMain& form);
void mnu8BPP_Click(frmMain& form);

}  // namespace quil
