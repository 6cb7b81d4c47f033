#include "scene/SceneComposition.h"

#include "scene/LayerRows.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quil {

namespace {

// The shown layers, the one in front first: lowest priority number, then
// lowest BG number. The scene keeps them in BG order, so each goes after
// those of its priority or a lower one.
std::size_t FrontToBack(const Scene& scene, std::array<const Layer*, kMostLayers>& layers)
{
    std::size_t shown = 0;
    for (int i = 0; i < scene.layerCount(); ++i) {
        const Layer& layer = scene.layer(i);
        if (!layer.properties.visible)
            continue;
        std::size_t place = shown++;
        for (; place > 0 && layers[place - 1]->properties.priority > layer.properties.priority; --place)
            layers[place] = layers[place - 1];
        layers[place] = &layer;
    }
    return shown;
}

// Colour 0 of bank 0; where no file filled it, the active layer's tile set
// gives it, as the palette window shows it.
std::uint32_t Backdrop(const Scene& scene)
{
    const TileSet& tiles = *scene.active().tiles;
    const ConsolePalette own = tiles.hasIndices() ? tiles.indices().colourTable : ConsolePalette{};
    return scene.palette().backdrop(own) | kOpaqueAlpha;
}

}  // namespace

ScreenRect ScreenAreaOf(const Layer& layer, const CellRect& cells)
{
    return {cells.x * kTileSide - layer.properties.scrollX, cells.y * kTileSide - layer.properties.scrollY,
            cells.width * kTileSide, cells.height * kTileSide};
}

std::vector<std::uint32_t> ComposeScene(const Scene& scene, const ScreenRect& area)
{
    if (area.width <= 0 || area.height <= 0)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    ComposeScene(scene, area, {pixels.data(), area.width, area.height, area.width});
    return pixels;
}

void ComposeScene(const Scene& scene, const ScreenRect& area, PixelRows out)
{
    if (area.width <= 0 || area.height <= 0 || out.width < area.width || out.height < area.height)
        return;
    // Kept in place: a small rectangle's composition is mostly this set-up.
    std::array<const Layer*, kMostLayers> order{};
    const std::size_t shown = FrontToBack(scene, order);
    std::array<std::optional<LayerRows>, kMostLayers> layers;
    for (std::size_t i = 0; i < shown; ++i)
        layers[i].emplace(*order[i], scene.palette());

    const auto width = static_cast<std::size_t>(area.width);
    const std::uint32_t backdrop = Backdrop(scene);
    FreePixels free;
    for (int y = 0; y < area.height; ++y) {
        const std::span<std::uint32_t> row(out.pixels + static_cast<std::ptrdiff_t>(y) * out.stride, width);
        // Whatever the picture held is no colour of the scene.
        std::fill(row.begin(), row.end(), 0);
        free.reset(area.width);
        for (std::size_t i = 0; i < shown && free.any(); ++i)
            layers[i]->fill(area.x, area.y + y, row, free);
        if (free.any())
            for (std::uint32_t& pixel : row)
                pixel = (pixel & kOpaqueAlpha) == kOpaqueAlpha ? pixel : backdrop;
    }
}

}  // namespace quil
