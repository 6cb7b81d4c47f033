/*
 * Manages a scene's layers and which of them is active. Insertion goes by ascending bg number,
 * refusing duplicates and more than kMostLayers, and removal leaves at least one layer. Each
 * change of the list also adjusts active_, which is an index and would otherwise point at a
 * different layer.
 */
#include "scene/Scene.h"

#include <algorithm>
#include <utility>

namespace quil {

namespace {

bool IsBgNumber(int bg)
{
    return bg >= 0 && bg < kMostLayers;
}

}  // namespace

Scene::Scene()
{
    layers_.emplace_back();
}

Layer* Scene::layerOfBg(int bg)
{
    const auto found = std::find_if(layers_.begin(), layers_.end(), [bg](const Layer& l) { return l.bg == bg; });
    return found == layers_.end() ? nullptr : &*found;
}

const Layer* Scene::layerOfBg(int bg) const
{
    return const_cast<Scene*>(this)->layerOfBg(bg);
}

void Scene::setActive(int index)
{
    if (index >= 0 && index < layerCount())
        active_ = index;
}

std::optional<int> Scene::addLayer()
{
    for (int bg = 0; bg < kMostLayers; ++bg) {
        if (layerOfBg(bg) == nullptr) {
            Layer layer;
            layer.bg = bg;
            layer.properties.priority = bg;
            return insertLayer(std::move(layer));
        }
    }
    return std::nullopt;
}

std::optional<int> Scene::insertLayer(Layer layer)
{
    if (layerCount() >= kMostLayers || !IsBgNumber(layer.bg) || layerOfBg(layer.bg) != nullptr)
        return std::nullopt;
    const auto place =
        std::find_if(layers_.begin(), layers_.end(), [&layer](const Layer& l) { return l.bg > layer.bg; });
    // Taken before the insertion, which invalidates place.
    const int index = static_cast<int>(place - layers_.begin());
    layers_.insert(place, std::move(layer));
    // With layer 1 active, inserting at 0 or 1 pushes it to 2.
    if (index <= active_)
        ++active_;
    return index;
}

bool Scene::removeLayer(int index)
{
    if (layerCount() <= 1 || index < 0 || index >= layerCount())
        return false;
    layers_.erase(layers_.begin() + index);
    if (index < active_)
        --active_;
    // Removing the active layer makes the one after it active, or the new last one if none
    // follows.
    active_ = std::min(active_, layerCount() - 1);
    return true;
}

bool Scene::moveLayer(int index, int step)
{
    const int other = index + step;
    if ((step != 1 && step != -1) || index < 0 || index >= layerCount() || other < 0 || other >= layerCount())
        return false;
    // Swapping the numbers first and then the whole layers leaves each bg at its old place, so the
    // ascending order insertLayer relies on holds; the other properties, priority included, move
    // with the layer.
    std::swap(layer(index).bg, layer(other).bg);
    std::swap(layers_[static_cast<std::size_t>(index)], layers_[static_cast<std::size_t>(other)]);
    if (active_ == index)
        active_ = other;
    else if (active_ == other)
        active_ = index;
    return true;
}

}  // namespace quil
