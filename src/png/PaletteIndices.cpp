/*
 * Flattens reconstructed rows into one index per byte without gaps, so pixel (x, y) ends up at y *
 * width + x.
 */
#include "png/PaletteIndices.h"

#include "png/Scanlines.h"

#include <cstring>

namespace quil {

std::vector<std::uint8_t> UnpackPaletteIndices(const ReconstructedRows& rows, const PngHeader& header)
{
    const auto width = static_cast<std::size_t>(header.width);
    std::vector<std::uint8_t> indices(width * static_cast<std::size_t>(rows.height));
    // Deinterlaced rows already hold a byte per pixel, so unpacking them again would garble them.
    const bool packed = header.interlace == 0 && header.bitDepth < 8;
    for (std::int32_t y = 0; y < rows.height; ++y) {
        std::uint8_t* out = indices.data() + static_cast<std::size_t>(y) * width;
        if (packed)
            ExpandSubBytePixels(rows.row(y), header.bitDepth, width, out);
        else
            std::memcpy(out, rows.row(y), width);
    }
    return indices;
}

}  // namespace quil
