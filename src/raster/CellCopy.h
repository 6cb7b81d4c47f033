#pragma once

#include "raster/PixelRows.h"

namespace quil {

constexpr int kCellCopySide = 8;

// Copies the 8 x 8 block at (sx, sy) of src onto the 8 x 8 block at (dx, dy)
// of dst, mirrored left to right and/or top to bottom within the block,
// clipped to both surfaces: the same pixels a stretch copy with negative
// extents along the mirrored axes gives. src and dst must not overlap.
void CellCopy(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
              bool mirrorY);

}  // namespace quil
