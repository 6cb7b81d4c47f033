#pragma once

#include "map/MapDocument.h"
#include "tilemap/bytes/MapFileFormat.h"

#include <optional>
#include <string>

namespace quil {

struct MapFileRead {
    std::optional<MapDocument> map;  // none: problem says why
    std::string problem;
};

// A map file of this mode, compressed or not, in screenblock order or not,
// as the window opens it: its size as given, else as its length tells.
MapFileRead ReadLayerMapFile(const std::string& path, ColourMode mode, std::optional<MapSize> size,
                             bool screenblockOrder);

}  // namespace quil
