#pragma once

namespace quil {

class frmMain;

// "&Open TileMap": reads a map file into TileMapBytes, guesses the map size
// from the file's length and the colour mode, and draws the map.
void mnuOpenTileMap_Click(frmMain& form);

}  // namespace quil
