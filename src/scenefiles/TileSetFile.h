#pragma once

#include "map/ColourMode.h"
#include "tiles/TileSet.h"

#include <memory>
#include <string>

namespace quil {

struct TileSetRead {
    std::shared_ptr<TileSet> tiles;  // none: problem says why
    std::string problem;
};

// A tile set file for a layer of this mode: a PNG, BMP or GIF picture (its
// indices and colour table where it is indexed) or console tile data
// (".4bpp", ".8bpp", maybe ".lz" or ".rl"), shown in greys. Its sides must be
// multiples of 8 and its tiles as many as the mode numbers.
TileSetRead ReadTileSetFile(const std::string& path, ColourMode mode);

}  // namespace quil
