#pragma once

namespace quil {

class frmMain;

// Connects the events of the tile set controls to their handlers.
void WireTileSetHandlers(frmMain& form);

}  // namespace quil
