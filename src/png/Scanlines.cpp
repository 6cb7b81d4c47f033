#include "png/Scanlines.h"

#include <cstdlib>
#include <cstring>

namespace quil {

namespace {

inline std::uint8_t Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

}  // namespace

void UnfilterRow(std::uint8_t* row, std::uint8_t filterType, const std::uint8_t* previous, std::size_t length,
                 std::size_t step) {
    const std::size_t lead = step < length ? step : length;
    switch (filterType) {
    case 1:
        for (std::size_t i = step; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - step]);
        break;
    case 2:
        for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
        break;
    case 3:
        for (std::size_t i = 0; i < lead; ++i) row[i] = static_cast<std::uint8_t>(row[i] + (previous[i] >> 1));
        for (std::size_t i = step; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - step] + previous[i]) >> 1));
        break;
    case 4:
        // With no left neighbour the predictor is the byte above.
        for (std::size_t i = 0; i < lead; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
        for (std::size_t i = step; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + Paeth(row[i - step], previous[i], previous[i - step]));
        break;
    default:
        break;
    }
}

ReconstructedRows Unfilter(ByteBuffer&& data, const PngHeader& header) {
    const std::int64_t bits = BitsPerPixel(header);
    const auto rowBytes = static_cast<std::size_t>(RowBytes(header.width, bits));
    const auto step = static_cast<std::size_t>(FilterStep(bits));
    const std::vector<std::uint8_t> zeroRow(rowBytes, 0);

    ReconstructedRows rows;
    rows.bytes = std::move(data);
    rows.first = 1;
    rows.stride = rowBytes + 1;
    rows.length = rowBytes;
    rows.height = header.height;

    const std::uint8_t* previous = zeroRow.data();
    for (std::int32_t y = 0; y < header.height; ++y) {
        std::uint8_t* filtered = rows.bytes.data() + rows.stride * static_cast<std::size_t>(y);
        UnfilterRow(filtered + 1, filtered[0], previous, rowBytes, step);
        previous = filtered + 1;
    }
    return rows;
}

void PlacePassRow(std::uint8_t* image, std::size_t imageWidth, std::size_t bytesPerPixel, const std::uint8_t* row,
                  const Adam7Pass& pass, std::size_t imageRow, std::size_t pixelCount) {
    std::uint8_t* target = image + imageRow * imageWidth * bytesPerPixel;
    if (pass.columnStep == 1) {
        std::memcpy(target, row, pixelCount * bytesPerPixel);
        return;
    }
    std::uint8_t* pixel = target + static_cast<std::size_t>(pass.firstColumn) * bytesPerPixel;
    const std::size_t advance = static_cast<std::size_t>(pass.columnStep) * bytesPerPixel;
    if (bytesPerPixel == 1) {
        for (std::size_t i = 0; i < pixelCount; ++i, pixel += advance) *pixel = row[i];
        return;
    }
    for (std::size_t i = 0; i < pixelCount; ++i, pixel += advance)
        std::memcpy(pixel, row + i * bytesPerPixel, bytesPerPixel);
}

void ExpandSubBytePixels(const std::uint8_t* row, std::int32_t bitDepth, std::size_t count, std::uint8_t* out) {
    const unsigned depth = static_cast<unsigned>(bitDepth);
    const unsigned perByte = 8 / depth;
    const unsigned mask = (1u << depth) - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned shift = 8 - depth * (static_cast<unsigned>(i % perByte) + 1);
        out[i] = static_cast<std::uint8_t>((row[i / perByte] >> shift) & mask);
    }
}

ReconstructedRows Deinterlace(ByteBuffer& data, const PngHeader& header) {
    const std::int64_t bits = BitsPerPixel(header);
    const std::size_t bytesPerPixel = bits < 8 ? 1 : static_cast<std::size_t>(bits / 8);
    const auto width = static_cast<std::size_t>(header.width);
    const auto step = static_cast<std::size_t>(FilterStep(bits));

    ReconstructedRows rows;
    rows.length = width * bytesPerPixel;
    rows.stride = rows.length;
    rows.height = header.height;
    rows.bytes = ByteBuffer(rows.length * static_cast<std::size_t>(header.height));

    std::vector<std::uint8_t> zeroRow;
    std::vector<std::uint8_t> expanded(bits < 8 ? width : 0);
    std::size_t offset = 0;
    for (const Adam7Pass& pass : kAdam7Passes) {
        const auto rowBytes = static_cast<std::size_t>(PassRowBytes(header.width, bits, pass.columns));
        if (rowBytes == 0) continue;
        const auto pixelCount = static_cast<std::size_t>(PassPixels(header.width, pass.columns));
        zeroRow.assign(rowBytes, 0);
        const std::uint8_t* previous = zeroRow.data();
        for (std::int64_t y = pass.firstRow; y < header.height; y += pass.rowStep) {
            std::uint8_t* filtered = data.data() + offset;
            std::uint8_t* row = filtered + 1;
            UnfilterRow(row, filtered[0], previous, rowBytes, step);
            const std::uint8_t* placed = row;
            if (bits < 8) {
                ExpandSubBytePixels(row, header.bitDepth, pixelCount, expanded.data());
                placed = expanded.data();
            }
            PlacePassRow(rows.bytes.data(), width, bytesPerPixel, placed, pass, static_cast<std::size_t>(y),
                         pixelCount);
            previous = row;
            offset += rowBytes + 1;
        }
    }
    return rows;
}

}  // namespace quil
