#pragma once

#include "window/AppTitle.h"
#include "map/ColourMode.h"

#include <algorithm>
#include <iterator>

namespace quil {

// What the window shows and allows in each colour mode.
struct ModeRow {
    ColourMode mode;
    const char* name;       // in messages: "... for 8BPP Mode."
    const char* option;     // the command line's --mode value
    QLatin1String caption;  // the window's caption
    int maxTiles;           // the most tiles an entry can number
};

inline constexpr ModeRow kModeRows[] = {
    {ColourMode::FourBpp, "4BPP", "4bpp", Caption4BPP, 1024},
    {ColourMode::EightBpp, "8BPP", "8bpp", Caption8BPP, 256},
    {ColourMode::EightBppText, "8BPP Text", "8bpp-text", Caption8BPPText, 1024},
};

constexpr const ModeRow& ModeRowOf(ColourMode mode)
{
    return *std::find_if(std::begin(kModeRows), std::end(kModeRows),
                         [mode](const ModeRow& row) { return row.mode == mode; });
}

}  // namespace quil
