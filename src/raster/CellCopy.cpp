#include "raster/CellCopy.h"

#include <cstring>

namespace quil {

namespace {

bool isInside(int value, int size) { return value >= 0 && value < size; }

bool cellInside(int x, int y, int width, int height)
{
    return x >= 0 && y >= 0 && x <= width - kCellCopySide && y <= height - kCellCopySide;
}

// The common case, the whole block inside both surfaces: one row at a time,
// a plain copy or a reversed one.
void copyWholeCell(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
                   bool mirrorY)
{
    const std::uint32_t* from = src.pixels + sy * src.stride + sx;
    const std::ptrdiff_t toStep = mirrorY ? -dst.stride : dst.stride;
    std::uint32_t* to = dst.pixels + (mirrorY ? dy + kCellCopySide - 1 : dy) * dst.stride + dx;
    for (int r = 0; r < kCellCopySide; ++r, from += src.stride, to += toStep) {
        if (mirrorX) {
            for (int c = 0; c < kCellCopySide; ++c)
                to[c] = from[kCellCopySide - 1 - c];
        } else {
            std::memcpy(to, from, kCellCopySide * sizeof *to);
        }
    }
}

// A block reaching over an edge of either surface: pixel by pixel, each
// written only where both its source and its destination exist.
void copyClippedCell(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
                     bool mirrorY)
{
    for (int r = 0; r < kCellCopySide; ++r) {
        const int fromY = sy + r;
        const int y = dy + (mirrorY ? kCellCopySide - 1 - r : r);
        if (!isInside(fromY, src.height) || !isInside(y, dst.height))
            continue;
        for (int c = 0; c < kCellCopySide; ++c) {
            const int fromX = sx + c;
            const int x = dx + (mirrorX ? kCellCopySide - 1 - c : c);
            if (isInside(fromX, src.width) && isInside(x, dst.width))
                dst.pixels[y * dst.stride + x] = src.pixels[fromY * src.stride + fromX];
        }
    }
}

}  // namespace

void CellCopy(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
              bool mirrorY)
{
    if (cellInside(dx, dy, dst.width, dst.height) && cellInside(sx, sy, src.width, src.height))
        copyWholeCell(dst, dx, dy, src, sx, sy, mirrorX, mirrorY);
    else
        copyClippedCell(dst, dx, dy, src, sx, sy, mirrorX, mirrorY);
}

}  // namespace quil
