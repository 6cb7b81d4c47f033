#pragma once

namespace quil {

class TileSetHost;

// Connects the events of the tile set controls to their handlers.
void WireTileSetHandlers(TileSetHost& host);

}  // namespace quil
