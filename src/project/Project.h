#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quil {

// The files of one game's background and how the editor shows them, as a
// project file names them. Paths are as written: relative to the project
// file's folder, or absolute.
struct Project {
    enum class ColourMode { FourBpp, EightBpp, EightBppText };
    struct Palette {
        std::string file;
        int bank = 0;  // 0 to 15

        bool operator==(const Palette&) const = default;
    };
    struct MapSize {
        int width = 0;  // cells
        int height = 0;

        bool operator==(const MapSize&) const = default;
    };
    struct View {
        std::optional<int> zoom;  // one of the zoom levels
        std::optional<bool> grid;
        std::optional<bool> paletteColours;

        bool operator==(const View&) const = default;
    };

    // One background of a scene; its place in the list is its BG number.
    struct Layer {
        std::string name;
        std::optional<std::string> tileSet;
        std::optional<std::string> map;
        ColourMode mode = ColourMode::FourBpp;
        int priority = 0;  // 0 to 3; the reader's default is the BG number
        int scrollX = 0;   // 0 to 511 pixels each way
        int scrollY = 0;
        bool visible = true;
        std::optional<MapSize> mapSize;
        bool screenblockOrder = false;

        bool operator==(const Layer&) const = default;
    };

    // The one layer of a project without a scene; in a scene, a copy of the
    // active layer's, so that a reader of one layer opens that one.
    std::optional<std::string> tileSet;
    std::optional<std::string> map;
    std::vector<Palette> palettes;  // shared by every layer
    ColourMode mode = ColourMode::FourBpp;
    // Only when the map file's length does not tell it.
    std::optional<MapSize> mapSize;
    bool screenblockOrder = false;
    View view;
    // Empty for a project of one plain layer (the fields above); otherwise
    // every layer in BG order, written as the scene.
    std::vector<Layer> layers;
    int activeLayer = 0;

    bool operator==(const Project&) const = default;
};

inline constexpr int kProjectBanks = 16;
inline constexpr int kProjectMostLayers = 4;
inline constexpr int kProjectLowestPriority = 3;
inline constexpr int kProjectLargestScroll = 511;
// The map sizes the editor can show, in cells.
inline constexpr int kProjectSmallestMap = 8;
inline constexpr int kProjectLargestMap = 64;

}  // namespace quil
