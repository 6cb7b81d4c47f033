#pragma once

#include "raster/PixelRows.h"
#include "scene/LayerTiles.h"
#include "scene/SceneComposition.h"

#include <array>
#include <memory>

namespace quil {

// The composition of ComposeScene with each layer's tiles kept coloured
// from one call to the next: a window that composes the same scene again
// and again keeps one. Its pixels are always ComposeScene's; what the scene
// changed between calls is coloured again.
class SceneComposer {
public:
    // One for a single composition notes nothing for the next.
    enum class Use { Again, Once };

    explicit SceneComposer(Use use = Use::Again) : remembers_(use == Use::Again) {}

    // As ComposeScene(scene, area, out).
    void compose(const Scene& scene, const ScreenRect& area, PixelRows out);

private:
    bool remembers_;
    // By BG number.
    std::array<LayerTiles, kMostLayers> tiles_;
};

}  // namespace quil
