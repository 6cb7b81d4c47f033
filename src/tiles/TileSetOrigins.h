#pragma once

#include "tiles/TileSet.h"

#include <cstdint>
#include <span>
#include <string>

namespace quil {

// What a tile set file's bytes say of how to write it back: a PNG's colour
// type, bit depth and own colour table; console tile data's depth (4 or 8,
// as the tiles were read) and compression; any other file is an image to be
// saved as an indexed PNG.
TileSetOrigin OriginOfTileSetFile(std::string path, std::span<const std::uint8_t> bytes, bool consoleTiles,
                                  int consoleDepth);

}  // namespace quil
