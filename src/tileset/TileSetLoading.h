#pragma once

namespace quil {

class frmMain;

// "Open Tile&Set": offers to save the map, asks for an image, checks its
// size against the colour mode, shows it in picTileSet, clears the map to
// tile 0 and enables the editor. A refused or unreadable file leaves the
// editor disabled and no tile set loaded.
void mnuOpenTileSet_Click(frmMain& form);

}  // namespace quil
