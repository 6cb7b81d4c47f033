#pragma once

#include "map/ColourMode.h"

#include <string_view>

namespace quil {

// How many tiles a map of each colour mode can name, and how messages call
// the mode.
struct TileLimit {
    ColourMode mode;
    int mostTiles;
    std::string_view title;
};

inline constexpr TileLimit kTileLimits[] = {
    {ColourMode::FourBpp, 1024, "4BPP"},
    {ColourMode::EightBpp, 256, "8BPP"},
    {ColourMode::EightBppText, 1024, "8BPP text"},
};

constexpr const TileLimit& TileLimitOf(ColourMode mode)
{
    for (const TileLimit& limit : kTileLimits)
        if (limit.mode == mode) return limit;
    return kTileLimits[0];
}

// Tile numbers an entry of any mode can hold (10 bits).
inline constexpr int kTileNumbers = 1024;

}  // namespace quil
