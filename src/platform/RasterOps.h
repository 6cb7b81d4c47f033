#pragma once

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

// The pixel rows of a 32-bit image, taken once so that many small copies
// need no per-call set-up. Any other image gives no rows (width and height
// 0), so every copy into or out of it does nothing.
struct PixelRows {
    std::uint32_t* bits = nullptr;
    qsizetype stride = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;
};

struct ConstPixelRows {
    const std::uint32_t* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
};

// The rows stay valid while the image is neither resized nor copied.
PixelRows WritableRows(QImage& image);
ConstPixelRows ReadableRows(const QImage& image);

constexpr int kCellCopySide = 8;

// Copies the 8 x 8 block at (sx, sy) of src onto the 8 x 8 block at (dx, dy)
// of dst, mirrored left to right and/or top to bottom within the block,
// clipped to both surfaces: the same pixels StretchCopy gives for the block
// with negative extents along the mirrored axes. src and dst must be
// different images.
void CellCopy(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
              bool mirrorY);

}  // namespace quil
