#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "png/PngHeader.h"

namespace quil {

// Sizes derived from the header. All of them are 64-bit so that no header
// value can make them wrap.

// Bit depth x channels, at the file's bit depth.
constexpr std::int64_t BitsPerPixel(const PngHeader& header) {
    return std::int64_t{header.bitDepth} * ChannelCount(header.colorType);
}

// Packed length of one image row of `width` pixels.
constexpr std::int64_t RowBytes(std::int64_t width, std::int64_t bitsPerPixel) {
    return (width * bitsPerPixel + 7) / 8;
}

// Row length of a device-independent bitmap: a multiple of 4 bytes.
constexpr std::int64_t RowStride(std::int64_t width, std::int64_t bits) {
    return (width * bits + 31) / 32 * 4;
}

// Distance in bytes between a byte and the same sample of the pixel to its left.
constexpr std::int64_t FilterStep(std::int64_t bitsPerPixel) {
    return bitsPerPixel / 8 > 0 ? bitsPerPixel / 8 : 1;
}

// One Adam7 pass: its rows and, within every 8-pixel block, its columns.
struct Adam7Pass {
    std::int32_t firstRow;
    std::int32_t rowStep;
    std::int32_t firstColumn;
    std::int32_t columnStep;
    std::string_view columns;  // 1-based columns within the block
};

inline constexpr std::array<Adam7Pass, 7> kAdam7Passes = {{
    {0, 8, 0, 8, "1"},
    {0, 8, 4, 8, "5"},
    {4, 8, 0, 4, "15"},
    {0, 4, 2, 4, "37"},
    {2, 4, 0, 2, "1357"},
    {0, 2, 1, 2, "2468"},
    {1, 2, 0, 1, "12345678"},
}};

// Pixels of one pass row of an image `width` pixels wide.
constexpr std::int64_t PassPixels(std::int64_t width, std::string_view columns) {
    std::int64_t inLastBlock = 0;
    for (char digit : columns)
        if (digit - '0' <= width % 8) ++inLastBlock;
    return width / 8 * static_cast<std::int64_t>(columns.size()) + inLastBlock;
}

// Byte length of one row of a pass; 0 when the pass has no column.
constexpr std::int64_t PassRowBytes(std::int64_t width, std::int64_t bits, std::string_view columns) {
    return (PassPixels(width, columns) * bits + 7) / 8;
}

// Rows of a pass in an image `height` rows high.
constexpr std::int64_t PassRows(std::int64_t height, const Adam7Pass& pass) {
    return height > pass.firstRow ? (height - pass.firstRow + pass.rowStep - 1) / pass.rowStep : 0;
}

// Exact length of the decompressed, still filtered image data.
constexpr std::int64_t FilteredDataSize(const PngHeader& header) {
    const std::int64_t bits = BitsPerPixel(header);
    if (header.interlace == 0) return (RowBytes(header.width, bits) + 1) * header.height;
    std::int64_t total = 0;
    for (const Adam7Pass& pass : kAdam7Passes) {
        const std::int64_t rowBytes = PassRowBytes(header.width, bits, pass.columns);
        if (rowBytes > 0) total += PassRows(header.height, pass) * (rowBytes + 1);
    }
    return total;
}

}  // namespace quil
