#pragma once

#include "convert/CompressionKind.h"
#include "project/Project.h"
#include "window/ShownTileSet.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// What the window keeps of a scene layer beside its model: a number that
// stays the layer's while it moves, and, while another layer is active,
// its files and its tile set as the window showed them.
struct LayerSlot {
    int id = 0;
    ShownTileSet tileSet;
    QString tileMapPath;
    bool tileMapSaved = false;
    QString mapFile;  // the file the status bar names
    CompressionKind mapCompression = CompressionKind::None;
    // Which of the window's tile set pictures the scene's tile set of the
    // layer was made from.
    std::int64_t composedPicture = 0;
    const void* composedIndices = nullptr;
    // Files a project named for the layer that could not be opened (missing
    // or unreadable) and the map size it gave: until the user opens another
    // file of that kind into the layer, the project is written with them, so
    // saving it drops none.
    QString unopenedTileSet;
    QString unopenedMap;
    std::optional<Project::MapSize> unopenedMapSize;
};

}  // namespace quil
