#include "scene/SceneComposition.h"

#include "scene/LayerRows.h"

#include <algorithm>
#include <memory>

namespace quil {

namespace {

// The shown layers, the one in front first: lowest priority number, then
// lowest BG number.
std::vector<const Layer*> FrontToBack(const Scene& scene)
{
    std::vector<const Layer*> layers;
    for (int i = 0; i < scene.layerCount(); ++i)
        if (scene.layer(i).properties.visible)
            layers.push_back(&scene.layer(i));
    std::stable_sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) {
        return a->properties.priority != b->properties.priority ? a->properties.priority < b->properties.priority
                                                                : a->bg < b->bg;
    });
    return layers;
}

// Colour 0 of bank 0; where no file filled it, the active layer's tile set
// gives it, as the palette window shows it.
std::uint32_t Backdrop(const Scene& scene)
{
    const TileSet& tiles = *scene.active().tiles;
    const ConsolePalette own = tiles.hasIndices() ? tiles.indices().colourTable : ConsolePalette{};
    return scene.palette().backdrop(own) | 0xff000000u;
}

}  // namespace

std::vector<std::uint32_t> ComposeScene(const Scene& scene, const ScreenRect& area)
{
    if (area.width <= 0 || area.height <= 0)
        return {};
    std::vector<std::unique_ptr<LayerRows>> layers;
    for (const Layer* layer : FrontToBack(scene))
        layers.push_back(std::make_unique<LayerRows>(*layer, scene.palette()));

    const auto width = static_cast<std::size_t>(area.width);
    std::vector<std::uint32_t> pixels(width * static_cast<std::size_t>(area.height), 0);
    const std::uint32_t backdrop = Backdrop(scene);
    for (int y = 0; y < area.height; ++y) {
        const std::span<std::uint32_t> row(pixels.data() + static_cast<std::size_t>(y) * width, width);
        int left = area.width;
        for (std::size_t i = 0; i < layers.size() && left > 0; ++i)
            left -= layers[i]->fill(area.x, area.y + y, row);
        if (left > 0)
            std::replace(row.begin(), row.end(), std::uint32_t{0}, backdrop);
    }
    return pixels;
}

}  // namespace quil
