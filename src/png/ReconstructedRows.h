#pragma once

#include <cstddef>
#include <cstdint>

#include "png/ByteBuffer.h"

namespace quil {

// Plain pixel rows after filtering and interlacing were undone. Rows may sit
// inside a larger buffer (non-interlaced rows stay behind their filter byte).
struct ReconstructedRows {
    ByteBuffer bytes;
    std::size_t first = 0;   // offset of the top row
    std::size_t stride = 0;  // distance from one row to the next
    std::size_t length = 0;  // bytes of one row
    std::int32_t height = 0;

    const std::uint8_t* row(std::int32_t y) const { return bytes.data() + first + stride * static_cast<std::size_t>(y); }
};

}  // namespace quil
