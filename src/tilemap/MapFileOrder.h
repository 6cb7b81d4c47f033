#pragma once

#include <cstdint>
#include <vector>

namespace quil {

class frmMain;

// The map is kept row by row; with Screen&block Order on, 64 x 32 and
// 64 x 64 4BPP maps lie in their files in the console's screenblock order.
// Both steps take the map's current size and colour mode.

// Rewrites TileMapBytes, just read from a file, into row order.
void MapBytesFromFileOrder(frmMain& form);
// TileMapBytes as the file is to hold them.
std::vector<std::uint8_t> MapBytesInFileOrder(const frmMain& form);

}  // namespace quil
