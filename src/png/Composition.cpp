/*
 * Turns decoded PNG rows into BGRA pixels and blends such pixels over a background into padded
 * 24-bit rows. IndexedToBGRA handles palette indices and can take its alpha table from
 * GreyKeyAlphaTable, while KeyColorToAlpha compares whole samples with the tRNS key.
 * ComposeOnBackground first gets a buffer from ReadBackground or FillBackground, then blends into
 * that same buffer. The converters keep the row order they are given, so the caller must have the
 * pixels bottom-up before composing. Nothing is stored between calls, but reading from an area can
 * enlarge the caller's area.
 */
#include "png/Composition.h"

#include <algorithm>
#include <cstring>

#include "png/ChunkFields.h"
#include "png/PngGeometry.h"

namespace quil {

namespace {

// Packed pixels start at the high bits of a byte. With 1 bit, x = 10 reads byte 1 shifted right by
// 5; with 4 bits, x = 5 reads the low half of byte 2. Any other width is read as one byte per
// index.
std::size_t IndexAt(const std::uint8_t* row, std::size_t x, std::int32_t indexBits) {
    switch (indexBits) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    default: return row[x];
    }
}

// The area's pixels from (x, y), read into bottom-up 24-bit rows; pixels
// outside the area read as black.
std::vector<std::uint8_t> ReadBackground(PictureTarget& area, std::int32_t x, std::int32_t y, std::int32_t width,
                                         std::int32_t height) {
    // Each side is tested by itself and the other is passed on as it stands. The test ignores x
    // and y, so a large enough area can still leave part of the rectangle outside, which the
    // clipping below handles.
    if (area.width() < width) area.resize(width + kBackgroundMarginPixels, area.height());
    if (area.height() < height) area.resize(area.width(), height + kBackgroundMarginPixels);

    const auto stride = static_cast<std::size_t>(RowStride(width, 24));
    std::vector<std::uint8_t> buffer(stride * static_cast<std::size_t>(height), 0);
    // Columns from..to-1 are those that fall inside the area. For x = -3 and width 10, from is 3,
    // so the first pixel read is source[0]. The 64-bit sums keep extreme offsets from overflowing,
    // and from >= to means no overlap at all.
    const std::int64_t from = std::max<std::int64_t>(0, -std::int64_t{x});
    const std::int64_t to = std::min<std::int64_t>(width, std::int64_t{area.width()} - x);
    for (std::int32_t r = 0; r < height && from < to; ++r) {
        // Buffer row 0 is the bottom of the picture: with y = 0 and height 10 it reads area row 9.
        // Rows outside the area keep the zeros set at allocation.
        const std::int64_t areaRow = std::int64_t{y} + (height - 1 - r);
        if (areaRow < 0 || areaRow >= area.height()) continue;
        const std::uint32_t* source = area.scanLine(static_cast<int>(areaRow));
        std::uint8_t* target = buffer.data() + stride * static_cast<std::size_t>(r);
        for (std::int64_t c = from; c < to; ++c) {
            const std::uint32_t pixel = source[x + c];
            target[3 * c] = static_cast<std::uint8_t>(pixel);
            target[3 * c + 1] = static_cast<std::uint8_t>(pixel >> 8);
            target[3 * c + 2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
    return buffer;
}

}  // namespace

std::vector<std::uint8_t> IndexedToBGRA(std::int32_t width, std::int32_t height, std::int32_t indexBits,
                                        std::span<const std::uint8_t> rows, std::span<const std::uint8_t> palette,
                                        std::span<const std::uint8_t> alphaTable) {
    const auto stride = static_cast<std::size_t>(RowStride(width, indexBits));
    // Counts complete RGB triples, so 7 palette bytes give 2 entries and the odd byte is never
    // read.
    const std::size_t entries = palette.size() / 3;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* pixel = out.data();
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = rows.data() + stride * static_cast<std::size_t>(y);
        // The output has no row padding, so pixel runs on across rows while row is recomputed from
        // the padded stride.
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x, pixel += 4) {
            const std::size_t index = IndexAt(row, x, indexBits);
            if (index < entries) {
                pixel[0] = palette[3 * index + 2];
                pixel[1] = palette[3 * index + 1];
                pixel[2] = palette[3 * index];
            } else {
                pixel[0] = pixel[1] = pixel[2] = 0;
            }
            pixel[3] = index < alphaTable.size() ? alphaTable[index] : 255;
        }
    }
    return out;
}

std::vector<std::uint8_t> GreyKeyAlphaTable(std::int32_t bitDepth, std::span<const std::uint8_t> trns) {
    // Depth 4 gives 16 levels: a key byte of 5 clears alpha[5], while 20 lies outside the table
    // and leaves all levels opaque.
    const std::size_t levels = bitDepth >= 8 ? 256 : std::size_t{1} << bitDepth;
    std::vector<std::uint8_t> alpha(levels, 255);
    if (trns.size() >= 2) {
        const std::uint32_t key = trns[1];
        if (key < levels) alpha[key] = 0;
    }
    return alpha;
}

std::vector<std::uint8_t> KeyColorToAlpha(const ReconstructedRows& rows, const PngHeader& header,
                                          std::span<const std::uint8_t> trns) {
    const bool grey = header.colorType == PngGrey;
    const std::size_t channels = grey ? 1 : 3;
    const std::size_t sampleBytes = header.bitDepth == 16 ? 2 : 1;
    // A grey key takes 2 bytes and an RGB key 6. With a shorter chunk isKey stays false throughout
    // and every pixel comes out opaque.
    const bool hasKey = trns.size() >= 2 * channels;
    std::uint32_t key[3] = {0, 0, 0};
    for (std::size_t i = 0; hasKey && i < channels; ++i)
        key[i] = sampleBytes == 2 ? BigEndian16At(trns, 2 * i) : trns[2 * i + 1];

    const auto width = static_cast<std::size_t>(header.width);
    std::vector<std::uint8_t> out(width * static_cast<std::size_t>(rows.height) * 4);
    std::uint8_t* pixel = out.data();
    for (std::int32_t y = 0; y < rows.height; ++y) {
        const std::uint8_t* source = rows.row(y);
        for (std::size_t x = 0; x < width; ++x, pixel += 4, source += channels * sampleBytes) {
            // Whole samples decide the match: 0x1234 and 0x1235 both reduce to 0x12, yet only the
            // one equal to the key becomes transparent.
            std::uint32_t samples[3];
            for (std::size_t i = 0; i < channels; ++i)
                samples[i] = sampleBytes == 2 ? (std::uint32_t{source[2 * i]} << 8) | source[2 * i + 1] : source[i];
            bool isKey = hasKey;
            for (std::size_t i = 0; i < channels; ++i) isKey = isKey && samples[i] == key[i];
            // PNG samples are big-endian, so the first byte of each is its high byte and serves as
            // the 8-bit value. For 16-bit RGB, blue, green and red come from bytes 4, 2 and 0; for
            // grey all three come from byte 0.
            const std::size_t last = channels - 1;
            pixel[0] = source[last * sampleBytes];
            pixel[1] = source[(grey ? 0 : 1) * sampleBytes];
            pixel[2] = source[0];
            pixel[3] = isKey ? 0 : 255;
        }
    }
    return out;
}

void FillBackground(std::vector<std::uint8_t>& buffer, std::int32_t colour, std::size_t stride) {
    const auto red = static_cast<std::uint8_t>(colour & 0xff);
    const auto green = static_cast<std::uint8_t>((colour >> 8) & 0xff);
    const auto blue = static_cast<std::uint8_t>((colour >> 16) & 0xff);
    // Equal components need no per-pixel order, so one fill covers the whole buffer, row padding
    // included.
    if (red == green && green == blue) {
        std::fill(buffer.begin(), buffer.end(), red);
        return;
    }
    const std::size_t pixelsPerRow = stride / 3;
    // Stops before an incomplete last row. Here pixelsPerRow comes from the stride, so padding of
    // 3 bytes is coloured as one more pixel; a remainder of 1 or 2 bytes is left as it was.
    for (std::size_t row = 0; row + stride <= buffer.size(); row += stride)
        for (std::size_t c = 0; c < pixelsPerRow; ++c) {
            buffer[row + 3 * c] = blue;
            buffer[row + 3 * c + 1] = green;
            buffer[row + 3 * c + 2] = red;
        }
}

std::vector<std::uint8_t> ComposeOnBackground(const Background& background, std::span<const std::uint8_t> bgra,
                                              std::int32_t width, std::int32_t height) {
    const auto stride = static_cast<std::size_t>(RowStride(width, 24));
    std::vector<std::uint8_t> result;
    // An area takes precedence and colour is then ignored. Both branches yield stride * height
    // bytes, which the loop below relies on.
    if (background.area != nullptr) {
        result = ReadBackground(*background.area, background.x, background.y, width, height);
    } else {
        result.assign(stride * static_cast<std::size_t>(height), 0);
        FillBackground(result, background.colour, stride);
    }
    const std::uint8_t* pixel = bgra.data();
    for (std::int32_t r = 0; r < height; ++r) {
        // The target restarts at each row to step over the padding, whereas bgra is read as width
        // * height * 4 contiguous bytes.
        std::uint8_t* target = result.data() + stride * static_cast<std::size_t>(r);
        for (std::int32_t c = 0; c < width; ++c, pixel += 4, target += 3) {
            const unsigned alpha = pixel[3];
            if (alpha == 0) continue;
            for (int i = 0; i < 3; ++i) {
                // Adding 255 before the shift keeps the ends exact: white over white stays 255 and
                // black over black stays 0. For value 200 at alpha 128 over 100, the sum is 38555
                // and the result 150. At alpha 0 and 255 the formula would give the background and
                // the pixel unchanged, so both shortcuts only save work.
                if (alpha == 255)
                    target[i] = pixel[i];
                else
                    target[i] = static_cast<std::uint8_t>((pixel[i] * alpha + target[i] * (255 - alpha) + 255) >> 8);
            }
        }
    }
    return result;
}

}  // namespace quil
