#include "png/PaletteIndices.h"

namespace quil {

std::vector<std::uint8_t> UnpackPaletteIndices(const ReconstructedRows& rows, const PngHeader& header)
{
    const auto width = static_cast<std::size_t>(header.width);
    std::vector<std::uint8_t> indices(width * static_cast<std::size_t>(rows.height));
    const bool packed = header.interlace == 0 && header.bitDepth < 8;
    const unsigned depth = static_cast<unsigned>(header.bitDepth);
    const unsigned perByte = packed ? 8 / depth : 1;
    const unsigned mask = (1u << (packed ? depth : 8)) - 1;
    for (std::int32_t y = 0; y < rows.height; ++y) {
        const std::uint8_t* row = rows.row(y);
        std::uint8_t* out = indices.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            if (!packed) {
                out[x] = row[x];
                continue;
            }
            const unsigned shift = 8 - depth * (1 + static_cast<unsigned>(x % perByte));
            out[x] = static_cast<std::uint8_t>((row[x / perByte] >> shift) & mask);
        }
    }
    return indices;
}

}  // namespace quil
