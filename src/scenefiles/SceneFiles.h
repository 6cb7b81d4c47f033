#pragma once

#include "project/Project.h"
#include "scene/Scene.h"
#include "scenefiles/TileSetFile.h"

#include <functional>
#include <string>
#include <vector>

namespace quil {

struct SceneRead {
    Scene scene;
    // One line for each file or field that could not be used, naming it;
    // the rest of the scene is read all the same.
    std::vector<std::string> problems;
};

using TileSetReader = std::function<TileSetRead(const std::string& path, ColourMode mode)>;

// The scene a project keeps, its files read from `folder` where they are
// named relative to it: each layer's tile set and map (a project without
// layers is its one layer, BG0), then the palettes in their order. A layer
// whose tile set or map cannot be read shows nothing.
SceneRead ReadScene(const Project& project, const std::string& folder,
                    const TileSetReader& readTileSet = ReadTileSetFile);

}  // namespace quil
