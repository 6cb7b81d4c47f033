/*
 * Turns decompressed PNG data into plain pixel rows. Unfilter handles non-interlaced images inside
 * their own buffer, while Deinterlace walks the Adam7 passes and copies their pixels into a new
 * image. Both take rows from top to bottom through UnfilterRow, since each row is predicted from
 * the finished row above it. Every stored row starts with one filter byte, which the pixel offsets
 * have to step over.
 */
#include "png/Scanlines.h"

#include <cstdlib>
#include <cstring>

namespace quil {

namespace {

// The predictor the PNG standard defines, written so that it compiles to
// selects rather than branches.
inline std::uint8_t Paeth(int a, int b, int c) {
    // With p = a + b - c, the three values are the distances from p to a, b and c. For a = 10, b =
    // 20, c = 15 they are 5, 5 and 0, so c is chosen. On ties a wins over b, and b over c, an
    // order the encoder relied on too.
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    const int nearerBC = pb <= pc ? b : c;
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : nearerBC);
}

// Filters 1, 3 and 4 with the step fixed at compile time, so that the bytes
// of one pixel, which do not depend on each other, are worked on together.
template <std::size_t step>
void UnfilterWithStep(std::uint8_t* row, std::uint8_t filterType, const std::uint8_t* previous, std::size_t length) {
    // The first pixel has no left neighbour, so its bytes are handled apart from the rest.
    const std::size_t lead = step < length ? step : length;
    switch (filterType) {
    case 1:
        // Starts at the second pixel, as the first has nothing to add. The order must be left to
        // right, because row[i - step] has to be reconstructed already.
        for (std::size_t i = step; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - step]);
        break;
    case 3:
        for (std::size_t i = 0; i < lead; ++i) row[i] = static_cast<std::uint8_t>(row[i] + (previous[i] >> 1));
        // The sum is formed as int, so its ninth bit survives the halving: left 200 and above 101
        // give 150, not 22. Only the final addition wraps to a byte.
        for (std::size_t i = step; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - step] + previous[i]) >> 1));
        break;
    default: {
        // With no left neighbour the predictor is the byte above.
        for (std::size_t i = 0; i < lead; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
        // Whole pixels, the bytes of each computed side by side, then any rest.
        std::size_t i = step;
        // All left neighbours of this pixel lie in the pixel before it, which is finished, so the
        // predictions can be made before any byte is written.
        for (; length - i >= step; i += step) {
            std::uint8_t predicted[step];
            for (std::size_t k = 0; k < step; ++k)
                predicted[k] = Paeth(row[i + k - step], previous[i + k], previous[i + k - step]);
            for (std::size_t k = 0; k < step; ++k) row[i + k] = static_cast<std::uint8_t>(row[i + k] + predicted[k]);
        }
        for (; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + Paeth(row[i - step], previous[i], previous[i - step]));
        break;
    }
    }
}

}  // namespace

void UnfilterRow(std::uint8_t* row, std::uint8_t filterType, const std::uint8_t* previous, std::size_t length,
                 std::size_t step) {
    // Filter 2 looks straight up and does not depend on the pixel size, so it needs no fixed step.
    if (filterType == 2) {
        for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
        return;
    }
    // Type 0 also leaves here, with the row already in its final form.
    if (filterType != 1 && filterType != 3 && filterType != 4) return;
    switch (step) {
    case 1: UnfilterWithStep<1>(row, filterType, previous, length); break;
    case 2: UnfilterWithStep<2>(row, filterType, previous, length); break;
    case 3: UnfilterWithStep<3>(row, filterType, previous, length); break;
    case 4: UnfilterWithStep<4>(row, filterType, previous, length); break;
    case 6: UnfilterWithStep<6>(row, filterType, previous, length); break;
    // Step 8 belongs to four channels of 16 bits.
    default: UnfilterWithStep<8>(row, filterType, previous, length); break;
    }
}

ReconstructedRows Unfilter(ByteBuffer&& data, const PngHeader& header) {
    const std::int64_t bits = BitsPerPixel(header);
    const auto rowBytes = static_cast<std::size_t>(RowBytes(header.width, bits));
    const auto step = static_cast<std::size_t>(FilterStep(bits));
    // Stands in for the row above the top one, which the filters take as zero.
    const std::vector<std::uint8_t> zeroRow(rowBytes, 0);

    ReconstructedRows rows;
    rows.bytes = std::move(data);
    // Row 0 starts behind its filter byte. An RGB image 10 pixels wide with 8-bit samples has
    // 30-byte rows and a stride of 31, so row 2 starts at 1 + 62 = 63.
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

namespace {

// Pixels of a fixed size, `advance` bytes apart in the image row.
template <std::size_t bytesPerPixel>
void SpreadPixels(std::uint8_t* pixel, std::size_t advance, const std::uint8_t* row, std::size_t pixelCount) {
    // The size is a compile-time constant, so the copy needs no length at run time. The source
    // pixels are adjacent; the target ones are not.
    for (std::size_t i = 0; i < pixelCount; ++i, pixel += advance, row += bytesPerPixel)
        std::memcpy(pixel, row, bytesPerPixel);
}

template <unsigned depth>
void ExpandPacked(const std::uint8_t* row, std::size_t count, std::uint8_t* out) {
    constexpr unsigned perByte = 8 / depth;
    constexpr unsigned mask = (1u << depth) - 1;
    std::size_t i = 0;
    // Full bytes first, highest bits leftmost: at depth 2 the byte 0xB4 is shifted by 6, 4, 2 and
    // 0 and yields 2, 3, 1, 0.
    for (; count - i >= perByte; i += perByte, out += perByte) {
        const unsigned byte = row[i / perByte];
        for (unsigned k = 0; k < perByte; ++k) out[k] = static_cast<std::uint8_t>((byte >> (8 - depth * (k + 1))) & mask);
    }
    // Fewer than perByte pixels remain, so all of them come from one last byte, and k restarts at
    // its high bits.
    for (unsigned k = 0; i < count; ++i, ++k)
        *out++ = static_cast<std::uint8_t>((row[i / perByte] >> (8 - depth * (k + 1))) & mask);
}

}  // namespace

void PlacePassRow(std::uint8_t* image, std::size_t imageWidth, std::size_t bytesPerPixel, const std::uint8_t* row,
                  const Adam7Pass& pass, std::size_t imageRow, std::size_t pixelCount) {
    std::uint8_t* target = image + imageRow * imageWidth * bytesPerPixel;
    // The last pass fills whole rows from column 0, so its pixels are already adjacent.
    if (pass.columnStep == 1) {
        std::memcpy(target, row, pixelCount * bytesPerPixel);
        return;
    }
    // The fourth pass starts at column 2 and takes every fourth one: with 3 bytes per pixel the
    // first lands at byte 6 and the next 12 bytes on.
    std::uint8_t* pixel = target + static_cast<std::size_t>(pass.firstColumn) * bytesPerPixel;
    const std::size_t advance = static_cast<std::size_t>(pass.columnStep) * bytesPerPixel;
    switch (bytesPerPixel) {
    case 1: SpreadPixels<1>(pixel, advance, row, pixelCount); break;
    case 2: SpreadPixels<2>(pixel, advance, row, pixelCount); break;
    case 3: SpreadPixels<3>(pixel, advance, row, pixelCount); break;
    case 4: SpreadPixels<4>(pixel, advance, row, pixelCount); break;
    case 6: SpreadPixels<6>(pixel, advance, row, pixelCount); break;
    default: SpreadPixels<8>(pixel, advance, row, pixelCount); break;
    }
}

void ExpandSubBytePixels(const std::uint8_t* row, std::int32_t bitDepth, std::size_t count, std::uint8_t* out) {
    switch (bitDepth) {
    case 1: ExpandPacked<1>(row, count, out); break;
    case 2: ExpandPacked<2>(row, count, out); break;
    default: ExpandPacked<4>(row, count, out); break;
    }
}

ReconstructedRows Deinterlace(ByteBuffer& data, const PngHeader& header) {
    const std::int64_t bits = BitsPerPixel(header);
    // Packed pixels share bytes and could not be placed one by one, so below 8 bits each gets a
    // byte of its own.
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
        // A pass without columns has no bytes in the data, not even filter bytes, so offset must
        // stay put. An image 4 pixels wide has no second pass, for example.
        if (rowBytes == 0) continue;
        const auto pixelCount = static_cast<std::size_t>(PassPixels(header.width, pass.columns));
        // Each pass is filtered as an image of its own, so its first row must not see the last row
        // of the pass before.
        zeroRow.assign(rowBytes, 0);
        const std::uint8_t* previous = zeroRow.data();
        for (std::int64_t y = pass.firstRow; y < header.height; y += pass.rowStep) {
            std::uint8_t* filtered = data.data() + offset;
            std::uint8_t* row = filtered + 1;
            UnfilterRow(row, filtered[0], previous, rowBytes, step);
            const std::uint8_t* placed = row;
            // Expansion has to follow unfiltering, since filters work on the packed bytes. For the
            // same reason previous is set to the packed row, not to the expanded one.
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
