#pragma once

#include "raster/CellCopy.h"
#include "raster/PixelRows.h"

#include <QImage>

#include <cstdint>

namespace quil {

// Raster copies between back-buffers. Both are exact to the pixel, clipped to
// both surfaces, and correct when source and destination are the same image
// (every source pixel is read before it is overwritten).

// Copies w x h pixels from (sx, sy) of src to (dx, dy) of dst.
void BlockCopy(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy);

// Copies the source rectangle (sx, sy, sw, sh) onto the destination rectangle
// with origin (dx, dy) and extents dw, dh. A negative extent mirrors: source
// column 0 lands on column dx, column 1 on dx - 1, and so on (likewise rows),
// so (dx + 7, dy, -8, 8) mirrors an 8 x 8 block onto columns dx..dx+7. A
// larger extent enlarges by pixel replication, without smoothing.
void StretchCopy(QImage& dst, int dx, int dy, int dw, int dh,
                 const QImage& src, int sx, int sy, int sw, int sh);

// The pixel rows of a 32-bit image; any other image gives none.
// The rows stay valid while the image is neither resized nor copied.
PixelRows WritableRows(QImage& image);
ConstPixelRows ReadableRows(const QImage& image);

}  // namespace quil
