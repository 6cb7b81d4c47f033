#pragma once

#include "palette/ConsolePalette.h"

namespace quil {

// Tiles without colours of their own show their indices as greys from
// black to white: `colours` of them (16 or 256), evenly spaced.
constexpr ConsolePalette GreyRamp(int colours)
{
    ConsolePalette ramp;
    ramp.count = colours;
    const auto step = colours > 1 ? 255u / static_cast<std::uint32_t>(colours - 1) : 0u;
    for (int i = 0; i < colours; ++i) {
        const std::uint32_t grey = step * static_cast<std::uint32_t>(i);
        ramp.colours[static_cast<std::size_t>(i)] = 0xff000000u | grey << 16 | grey << 8 | grey;
    }
    return ramp;
}

}  // namespace quil
