#pragma once

#include "map/MapDocument.h"
#include "palette/PaletteBanks.h"
#include "tiles/TileSet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

constexpr int kMostLayers = 4;
constexpr int kLowestPriority = 3;
constexpr int kMostScroll = 511;

// What the console's background control and scroll registers say of a
// layer, and what the user calls it.
struct LayerProperties {
    std::string name;
    int priority = 0;  // 0 (in front) to 3
    int scrollX = 0;   // 0 to 511 each way
    int scrollY = 0;
    bool visible = true;

    bool operator==(const LayerProperties&) const = default;
};

// One text background: its map, the tile set its entries name (shared by
// every layer that uses the same file), and how it is shown. Its colour mode
// is its map's.
struct Layer {
    int bg = 0;  // BG0 to BG3
    LayerProperties properties;
    MapDocument map;
    std::shared_ptr<TileSet> tiles = std::make_shared<TileSet>();

    ColourMode mode() const { return map.mode(); }
};

// Up to four layers, kept in BG order, with the one 256-colour palette table
// the console's backgrounds share. One layer is always the active one: the
// one the window edits and shows.
class Scene {
public:
    // One layer, BG0, priority 0, an empty tile set.
    Scene();

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // By place in BG order (0 is the lowest BG number).
    Layer& layer(int index) { return layers_[static_cast<std::size_t>(index)]; }
    const Layer& layer(int index) const { return layers_[static_cast<std::size_t>(index)]; }
    // The layer of a BG number, if the scene has it.
    Layer* layerOfBg(int bg);
    const Layer* layerOfBg(int bg) const;

    int activeIndex() const { return active_; }
    Layer& active() { return layer(active_); }
    const Layer& active() const { return layer(active_); }
    void setActive(int index);

    PaletteBanks& palette() { return palette_; }
    const PaletteBanks& palette() const { return palette_; }

    // A new empty layer with the lowest free BG number (priority = that
    // number); nothing when the scene has four. Gives its place.
    std::optional<int> addLayer();
    // A layer as given (its BG number free); gives its place, or nothing
    // when the scene is full or the BG number is taken.
    std::optional<int> insertLayer(Layer layer);
    // The last layer cannot be removed. The active layer stays the same
    // layer where it can, else the one now at its place.
    bool removeLayer(int index);
    // Swaps the BG numbers of a layer and its neighbour (+1 or -1), so the
    // two change places in BG order; the active layer moves with its place.
    bool moveLayer(int index, int step);

private:
    std::vector<Layer> layers_;
    int active_ = 0;
    PaletteBanks palette_;
};

}  // namespace quil
