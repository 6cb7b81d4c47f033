/*
 * Builds whole PNG files in memory. Each encoder lays its pixels out as rows led by a filter byte
 * of 0, and PngFile compresses them and wraps them in chunks after the signature. The encoders
 * with a bit depth pack pixels through PackedRows, while the 8-bit indexed and truecolour ones
 * append whole bytes. Sizes are not checked here: the caller must pass at least width times height
 * pixels.
 */
#include "convert/PngWriter.h"

#include "convert/Checksums.h"
#include "convert/ZlibWriter.h"

#include <algorithm>
#include <string_view>

namespace quil {

namespace {

constexpr std::uint8_t kGreyscale = 0;
constexpr std::uint8_t kIndexedColour = 3;
constexpr std::uint8_t kTruecolour = 2;
constexpr std::uint8_t kNoFilter = 0;

// PNG numbers are big-endian, so the highest byte goes first: 0x00000102 is written as 00 00 01
// 02.
void Append32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, but the checksum covers type and data, which is why typeAt is
// taken after the length is written. The type must be four characters, as readers expect a
// fixed-size field.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data)
{
    Append32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    Append32(out, Crc32(std::span(out).subspan(typeAt)));
}

std::vector<std::uint8_t> PngFile(int width, int height, std::uint8_t colourType, std::span<const std::uint8_t> palette,
                                  const std::vector<std::uint8_t>& rows, std::uint8_t bitDepth = 8)
{
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Append32(header, static_cast<std::uint32_t>(width));
    Append32(header, static_cast<std::uint32_t>(height));
    // The three zeros are the compression method, the filter method and no interlacing.
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0});
    AppendChunk(out, "IHDR", header);
    // The palette has to come before the image data, and a greyscale file must not have one, so an
    // empty palette writes no chunk at all.
    if (!palette.empty()) AppendChunk(out, "PLTE", palette);
    AppendChunk(out, "IDAT", ZlibCompress(rows));
    AppendChunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> PaletteTriples(std::span<const std::uint32_t> colours)
{
    std::vector<std::uint8_t> palette;
    // Colours past the 256th are dropped, as a PNG palette holds no more; the top byte of each
    // word is ignored.
    for (const std::uint32_t c : colours.first(std::min<std::size_t>(colours.size(), 256)))
        palette.insert(palette.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                       static_cast<std::uint8_t>(c)});
    return palette;
}

// Each row after its filter byte, `bitDepth` bits a pixel from the high bits
// of each byte, the last byte of a row padded with zero bits.
std::vector<std::uint8_t> PackedRows(int width, int height, std::span<const std::uint8_t> indices, int bitDepth)
{
    // Rounds up to whole bytes: 5 pixels of 2 bits are 10 bits, and (10 + 7) / 8 gives 2 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitDepth) + 7) / 8;
    // The zero fill matters three times: it is each row's filter byte (no filter), the padding of
    // its last byte, and the clear ground the pixels are ORed into.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(height) * (rowBytes + 1), 0);
    // Cuts an index too large for the depth to its low bits, so it cannot spill into the
    // neighbouring pixel.
    const std::uint8_t mask = static_cast<std::uint8_t>((1u << bitDepth) - 1);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitDepth);
            const std::uint8_t value =
                indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] &
                mask;
            // At 4 bits, pixel 0 is shifted by 8 - 4 - 0 = 4 into the high nibble and pixel 1 by 8
            // - 4 - 4 = 0 into the low one. With a depth of 1, 2, 4 or 8 no pixel straddles two
            // bytes and the shift is never negative.
            row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | value << (8 - bitDepth - static_cast<int>(bit % 8)));
        }
    }
    return rows;
}

}  // namespace

std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours, int bitDepth)
{
    return PngFile(width, height, kIndexedColour, PaletteTriples(colours), PackedRows(width, height, indices, bitDepth),
                   static_cast<std::uint8_t>(bitDepth));
}

std::vector<std::uint8_t> EncodeGreyscalePng(int width, int height, std::span<const std::uint8_t> indices,
                                             int bitDepth)
{
    // The empty palette keeps PngFile from writing a PLTE chunk.
    return PngFile(width, height, kGreyscale, {}, PackedRows(width, height, indices, bitDepth),
                   static_cast<std::uint8_t>(bitDepth));
}

std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours)
{
    const std::vector<std::uint8_t> palette = PaletteTriples(colours);
    std::vector<std::uint8_t> rows;
    // One extra byte a row for the filter type.
    rows.reserve(indices.size() + static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(kNoFilter);
        // Each row is cut out by width, so indices beyond width times height are left out of the
        // file.
        const auto row = indices.subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                                         static_cast<std::size_t>(width));
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return PngFile(width, height, kIndexedColour, palette, rows);
}

std::vector<std::uint8_t> EncodeTruecolourPng(int width, int height, std::span<const std::uint32_t> pixels)
{
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels.size() * 3 + static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(kNoFilter);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)];
            // Red, green, blue, the order PNG wants; the word's top byte is dropped, so no alpha
            // is kept.
            rows.insert(rows.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                     static_cast<std::uint8_t>(c)});
        }
    }
    return PngFile(width, height, kTruecolour, {}, rows);
}

}  // namespace quil
