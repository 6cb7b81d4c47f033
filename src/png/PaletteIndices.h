#pragma once

#include <cstdint>
#include <vector>

#include "png/PngHeader.h"
#include "png/ReconstructedRows.h"

namespace quil {

// One colour index per pixel, row by row, from the reconstructed rows of a
// palette image: non-interlaced rows of 1, 2 or 4 bits are still packed
// (leftmost pixel in the high bits), deinterlaced rows hold one index per byte.
std::vector<std::uint8_t> UnpackPaletteIndices(const ReconstructedRows& rows, const PngHeader& header);

}  // namespace quil
