#include "platform/RasterOps.h"

#include <algorithm>
#include <cstdint>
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

}  // namespace

PixelRows WritableRows(QImage& image)
{
    if (!usable(image))
        return {};
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

ConstPixelRows ReadableRows(const QImage& image)
{
    if (!usable(image))
        return {};
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
            image.bytesPerLine() / 4};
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
