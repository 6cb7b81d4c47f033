#pragma once

namespace quil {

class frmMain;

// Connects the events of the tile map controls to their handlers.
void WireTileMapHandlers(frmMain& form);

}  // namespace quil
