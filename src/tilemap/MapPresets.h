#pragma once

#include <array>
#include <string_view>

namespace quil {

class EditorWindow;

struct MapPreset {
    std::string_view caption;
    int width;   // cells
    int height;  // cells
};

// The map sizes of the games' world maps and title screens, in the order of
// the "&Preset Sizes" menu.
inline constexpr std::array<MapPreset, 6> kMapPresets{{
    {"FR/LG World Map", 30, 20},
    {"FR/LG Title Screen", 32, 20},
    {"R/S World Map", 64, 32},
    {"R/S Title Screen", 32, 20},
    {"Emerald World Map", 64, 32},
    {"Emerald Title Screen", 32, 32},
}};

// Gives the map the preset's size and clears it, without asking.
void mnuPreset_Click(EditorWindow& form, int index);

}  // namespace quil
