#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

struct ScreenSize {
    int width = 240;  // the console's screen
    int height = 160;

    bool operator==(const ScreenSize&) const = default;
};

inline constexpr int kLargestRenderSide = 4096;

// "WxH" ("240x160"), each side 1 to kLargestRenderSide; nothing otherwise.
std::optional<ScreenSize> ScreenSizeNamed(std::string_view text);

// BG numbers 0 to 3 joined by commas ("0,2"), each at most once; nothing
// otherwise.
std::optional<std::vector<int>> LayerListNamed(std::string_view text);

struct ProjectRender {
    std::vector<std::uint8_t> png;  // none: failure says why
    std::string failure;
    // Files and fields of the project left out; the rest is composed.
    std::vector<std::string> problems;
    // Fields of the project file that took their defaults, each naming its
    // line and field.
    std::vector<std::string> warnings;
};

// The screen the console shows of a project's scene, from its top-left
// corner, as a truecolour PNG: every shown layer with its scroll, or only
// the listed ones, shown or not in the project.
ProjectRender RenderProject(const std::string& projectPath, ScreenSize size,
                            const std::optional<std::vector<int>>& layers);

}  // namespace quil
