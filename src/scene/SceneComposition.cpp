/*
 * Maps a layer's cells to screen pixels, and composes a scene into a new vector or the caller's
 * rows.
 */
#include "scene/SceneComposition.h"

#include "scene/SceneComposer.h"

namespace quil {

ScreenRect ScreenAreaOf(const Layer& layer, const CellRect& cells)
{
    // With 8-pixel tiles, cell 2 under a scroll of 5 starts at 2 * 8 - 5 = 11.
    return {cells.x * kTileSide - layer.properties.scrollX, cells.y * kTileSide - layer.properties.scrollY,
            cells.width * kTileSide, cells.height * kTileSide};
}

std::vector<std::uint32_t> ComposeScene(const Scene& scene, const ScreenRect& area)
{
    // Tested before the casts below, where a negative side would become a huge size.
    if (area.width <= 0 || area.height <= 0)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    ComposeScene(scene, area, {pixels.data(), area.width, area.height, area.width});
    return pixels;
}

// Nothing kept: every tile coloured as the cells reach it.
void ComposeScene(const Scene& scene, const ScreenRect& area, PixelRows out)
{
    SceneComposer(SceneComposer::Use::Once).compose(scene, area, out);
}

}  // namespace quil
