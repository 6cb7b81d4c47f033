#pragma once

class QString;

namespace quil {

class frmMain;

// "&Open TileMap": reads a map file into TileMapBytes, guesses the map size
// from the file's length and the colour mode, and draws the map.
void mnuOpenTileMap_Click(frmMain& form);

// The command's steps after its dialog, for a path chosen another way
// (command line, drop, recent files). A tile set must be loaded.
void LoadTileMapFile(frmMain& form, const QString& path);

}  // namespace quil
