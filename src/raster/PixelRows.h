#pragma once

#include <cstddef>
#include <cstdint>

namespace quil {

// The 0xffRRGGBB pixels of a picture, row by row, `stride` pixels from one
// row to the next: taken once, so that many small copies need no per-call
// set-up. No pixels (width and height 0) make every copy do nothing.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

struct ConstPixelRows {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

}  // namespace quil
