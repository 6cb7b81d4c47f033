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

    std::optional<std::string> tileSet;
    std::optional<std::string> map;
    std::vector<Palette> palettes;
    ColourMode mode = ColourMode::FourBpp;
    // Only when the map file's length does not tell it.
    std::optional<MapSize> mapSize;
    bool screenblockOrder = false;
    View view;

    bool operator==(const Project&) const = default;
};

inline constexpr int kProjectBanks = 16;
// The map sizes the editor can show, in cells.
inline constexpr int kProjectSmallestMap = 8;
inline constexpr int kProjectLargestMap = 64;

}  // namespace quil
