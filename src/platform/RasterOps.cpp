#include "platform/RasterOps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quil {

namespace {

// One axis of a stretch copy: destination pixel d (counted from the
// rectangle's first column or row in the direction of its extent) takes
// source pixel floor(d * |sourceExtent| / |destExtent|).
struct Axis {
    int destOrigin;
    int destExtent;
    int sourceOrigin;
    int sourceExtent;

    int destCount() const { return destExtent < 0 ? -destExtent : destExtent; }
    int step() const { return destExtent < 0 ? -1 : 1; }
    int destAt(int d) const { return destOrigin + d * step(); }
    // Source pixel for destination step d, or -1 when the source rectangle
    // is empty.
    int sourceAt(int d) const
    {
        const int count = sourceExtent < 0 ? -sourceExtent : sourceExtent;
        if (count == 0) {
            return -1;
        }
        const long long offset = static_cast<long long>(d) * count / destCount();
        return sourceExtent < 0 ? sourceOrigin - static_cast<int>(offset)
                                : sourceOrigin + static_cast<int>(offset);
    }
};

bool isInside(int value, int size) { return value >= 0 && value < size; }

const std::uint32_t* sourceRow(const QImage& src, int y)
{
    return reinterpret_cast<const std::uint32_t*>(src.constScanLine(y));
}

std::uint32_t* destRow(QImage& dst, int y)
{
    return reinterpret_cast<std::uint32_t*>(dst.scanLine(y));
}

bool usable(const QImage& image)
{
    return !image.isNull() && image.depth() == 32;
}

bool cellInside(int x, int y, int width, int height)
{
    return x >= 0 && y >= 0 && x <= width - kCellCopySide && y <= height - kCellCopySide;
}

// The common case, the whole block inside both surfaces: one row at a time,
// a plain copy or a reversed one.
void copyWholeCell(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
                   bool mirrorY)
{
    const std::uint32_t* from = src.bits + sy * src.stride + sx;
    const qsizetype toStep = mirrorY ? -dst.stride : dst.stride;
    std::uint32_t* to = dst.bits + (mirrorY ? dy + kCellCopySide - 1 : dy) * dst.stride + dx;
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
                dst.bits[y * dst.stride + x] = src.bits[fromY * src.stride + fromX];
        }
    }
}

}  // namespace

PixelRows WritableRows(QImage& image)
{
    if (!usable(image))
        return {};
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
            image.height()};
}

ConstPixelRows ReadableRows(const QImage& image)
{
    if (!usable(image))
        return {};
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.bytesPerLine() / 4, image.width(),
            image.height()};
}

void CellCopy(const PixelRows& dst, int dx, int dy, const ConstPixelRows& src, int sx, int sy, bool mirrorX,
              bool mirrorY)
{
    if (cellInside(dx, dy, dst.width, dst.height) && cellInside(sx, sy, src.width, src.height))
        copyWholeCell(dst, dx, dy, src, sx, sy, mirrorX, mirrorY);
    else
        copyClippedCell(dst, dx, dy, src, sx, sy, mirrorX, mirrorY);
}

void BlockCopy(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy)
{
    StretchCopy(dst, dx, dy, w, h, src, sx, sy, w, h);
}

void StretchCopy(QImage& dst, int dx, int dy, int dw, int dh,
                 const QImage& src, int sx, int sy, int sw, int sh)
{
    if (!usable(dst) || !usable(src) || dw == 0 || dh == 0) {
        return;
    }
    const Axis columns{dx, dw, sx, sw};
    const Axis rows{dy, dh, sy, sh};

    // Gather the source pixels of every destination pixel first, so that a
    // copy within one image reads nothing it has already written.
    struct Pixel {
        int x;
        int y;
        std::uint32_t value;
    };
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(std::min(columns.destCount(), dst.width())) *
                   static_cast<std::size_t>(std::min(rows.destCount(), dst.height())));
    for (int r = 0; r < rows.destCount(); ++r) {
        const int y = rows.destAt(r);
        const int fromY = rows.sourceAt(r);
        if (!isInside(y, dst.height()) || !isInside(fromY, src.height())) {
            continue;
        }
        const std::uint32_t* from = sourceRow(src, fromY);
        for (int c = 0; c < columns.destCount(); ++c) {
            const int x = columns.destAt(c);
            const int fromX = columns.sourceAt(c);
            if (isInside(x, dst.width()) && isInside(fromX, src.width())) {
                pixels.push_back({x, y, from[fromX]});
            }
        }
    }
    int currentY = -1;
    std::uint32_t* to = nullptr;
    for (const Pixel& pixel : pixels) {
        if (pixel.y != currentY) {
            currentY = pixel.y;
            to = destRow(dst, currentY);
        }
        to[pixel.x] = pixel.value;
    }
}

}  // namespace quil
