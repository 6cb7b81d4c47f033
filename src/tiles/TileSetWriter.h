#pragma once

#include "map/ColourMode.h"
#include "tiles/TileSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// A tile set's file bytes, or why it cannot be written.
struct TileSetFile {
    std::vector<std::uint8_t> bytes;
    std::string refusal;  // for the user; empty when written

    bool ok() const { return refusal.empty(); }
};

// The tile set as the kind of file it was read from: an indexed PNG with the
// file's own colour table and bit depth; a greyscale index image of its
// depth; console tile data of its depth, compressed again as it was. Any
// other image becomes an 8-bit indexed PNG of the tile set's colour table.
// A depth too small for an index painted since is raised to hold it.
TileSetFile EncodeTileSetFile(const TileSet& tiles);

// The kind a save under another name writes: the same kind, except that
// an image Qt read (BMP, GIF) becomes an indexed PNG.
TileSetOrigin SavedOrigin(const TileSetOrigin& origin, std::string path);

}  // namespace quil
