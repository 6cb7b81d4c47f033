#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quil {

// Gives the map held at the start of bytes a new size in cells so that every
// entry inside the new size keeps its cell: columns come and go at the right
// edge of each row, then rows at the bottom, new cells holding zero entries.
// A map shorter than its size (an unguessed load) is first padded with zero
// entries; bytes after the map's last row stay after it.
void ResizeMapBytes(std::vector<std::uint8_t>& bytes, int width, int height, int newWidth, int newHeight,
                    std::size_t entryBytes);

}  // namespace quil
