#pragma once

#include <cstdint>
#include <vector>

#include "palette/ConsolePalette.h"

namespace quil {

// An image kept as colour indices, row by row, with its own colour table
// (already as the console shows it).
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    ConsolePalette colourTable;

    bool operator==(const IndexedImage&) const = default;

    std::uint8_t at(int x, int y) const
    {
        return indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

}  // namespace quil
