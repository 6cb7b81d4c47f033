/*
 * Picks a rule for a PNG's colour type, bit depth and interlacing from one table, and turns
 * reconstructed rows into pixels by that rule. Each rule carries two routes that must agree: a
 * converter that ConvertRows runs to build bitmap rows, and a drawing function that writes screen
 * words directly. Bitmaps of up to 8 bits hold indices, so they also need the colour table that
 * LoadColorTable sets up for the same rule. A change to one route needs the matching change in the
 * other.
 */
#include "png/PixelConversion.h"

#include <algorithm>
#include <cstring>

#include "png/CBitmap.h"
#include "png/PngGeometry.h"

namespace quil {

namespace {

// Packed or one-byte-per-sample rows taken as they are (aligned to the stride).
void AlignRow(const std::uint8_t* source, std::uint8_t* target, std::size_t, std::size_t sourceLength) {
    // ConvertRows caps sourceLength at the stride, which keeps this copy inside the target row.
    std::memcpy(target, source, sourceLength);
}

// Four pixels share a byte, the leftmost in the top two bits: 0x1B (00 01 10 11) becomes 0, 1, 2,
// 3. For x = 1 the shift is 6 - 2 = 4.
void Expand2BitRow(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x)
        target[x] = static_cast<std::uint8_t>((source[x >> 2] >> (6 - 2 * (x & 3))) & 3);
}

// High byte of every big-endian 16-bit sample.
void Reduce16To8(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x) target[x] = source[2 * x];
}

// Bitmap pixels store blue first, so the outer two samples trade places.
void RgbToBgr(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x, source += 3, target += 3) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
    }
}

// Samples are big-endian, so bytes 0, 2 and 4 are the high bytes of red, green and blue; the low
// bytes are dropped.
void Rgb16ToBgr(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x, source += 6, target += 3) {
        target[0] = source[4];
        target[1] = source[2];
        target[2] = source[0];
    }
}

// The grey value fills all three colour bytes, and alpha is carried over without being multiplied
// into them.
void GreyAlphaToBgra(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x, source += 2, target += 4) {
        target[0] = target[1] = target[2] = source[0];
        target[3] = source[1];
    }
}

// Byte 0 is the high byte of grey and byte 2 that of alpha.
void GreyAlpha16ToBgra(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x, source += 4, target += 4) {
        target[0] = target[1] = target[2] = source[0];
        target[3] = source[2];
    }
}

void RgbaToBgra(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x, source += 4, target += 4) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
        target[3] = source[3];
    }
}

// High bytes sit at 0, 2, 4 and 6; the last is alpha and keeps its place at the end of the target
// pixel.
void Rgba16ToBgra(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::size_t) {
    for (std::size_t x = 0; x < width; ++x, source += 8, target += 4) {
        target[0] = source[4];
        target[1] = source[2];
        target[2] = source[0];
        target[3] = source[6];
    }
}

// Screen pixels straight from reconstructed rows: the same pixels the
// bitmap each rule builds would show.
constexpr std::uint32_t Opaque(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    // Each argument must be within 0 to 255, or its upper bits would spill into the neighbouring
    // channel.
    return 0xff000000u | (red << 16) | (green << 8) | blue;
}

// Indices of `bits` bits, leftmost pixel in the high bits: the pixels up to
// a byte boundary, whole bytes, then the rest.
template <unsigned bits>
void DrawPacked(const std::uint8_t* row, std::size_t from, std::size_t to, const std::uint32_t* colours,
                std::uint32_t* out) {
    constexpr unsigned perByte = 8 / bits;
    constexpr unsigned mask = (1u << bits) - 1;
    // With 2 bits, pixel 5 is the second one in byte 1, so the shift is 8 - 2 * 2 = 4. The colour
    // array needs an entry for each value the mask lets through, here 0 to 3.
    const auto one = [&](std::size_t x) {
        return colours[(row[x / perByte] >> (8 - bits * (x % perByte + 1))) & mask];
    };
    // `out` receives pixel `from` first, not column 0. With 2 bits, from 3 and to 14, the first
    // loop draws pixel 3, the second draws 4 to 11 and the last draws 12 and 13.
    std::size_t x = from;
    for (; x < to && x % perByte != 0; ++x) *out++ = one(x);
    // The unsigned subtraction relies on x not exceeding `to`, so callers must pass from <= to.
    for (; to - x >= perByte; x += perByte, out += perByte) {
        const unsigned byte = row[x / perByte];
        for (unsigned k = 0; k < perByte; ++k) out[k] = colours[(byte >> (8 - bits * (k + 1))) & mask];
    }
    for (; x < to; ++x) *out++ = one(x);
}

// A byte can select up to entry 255, and the index is used as it comes, so the colour array must
// cover every value in the row.
void DrawIndex8(const std::uint8_t* row, std::size_t from, std::size_t to, const std::uint32_t* colours,
                std::uint32_t* out) {
    for (std::size_t x = from; x < to; ++x) *out++ = colours[row[x]];
}

// Indexes by the high byte of each sample, matching Reduce16To8: 0x80FF selects entry 128.
void DrawIndexHigh16(const std::uint8_t* row, std::size_t from, std::size_t to, const std::uint32_t* colours,
                     std::uint32_t* out) {
    for (std::size_t x = from; x < to; ++x) *out++ = colours[row[2 * x]];
}

// Samples `size` bytes apart in pixels of `pixel` bytes; grey repeats one.
template <std::size_t pixel, std::size_t size, bool grey>
void DrawDirect(const std::uint8_t* row, std::size_t from, std::size_t to, const std::uint32_t*, std::uint32_t* out) {
    // For 16-bit RGBA (pixel 8, size 2) this reads bytes 0, 2 and 4 and steps over alpha at byte
    // 6, so the pixel comes out opaque.
    for (const std::uint8_t* p = row + pixel * from; p < row + pixel * to; p += pixel)
        *out++ = grey ? Opaque(p[0], p[0], p[0]) : Opaque(p[0], p[size], p[2 * size]);
}

// Gives each depth its own bit so that one rule can cover several: Depth(1) | Depth(4) is 2 | 16 =
// 18.
constexpr std::uint32_t Depth(int d) {
    return 1u << d;
}

using enum ColorTableSource;
using enum RowLayout;

// Adam7 rows below 8 bits hold one value per byte already, so they take the
// 8-bit paths; non-interlaced 2-bit rows are widened because bitmaps have no
// 2-bit format.
constexpr ConversionRule kConversionRules[] = {
    {PngGrey, Depth(1), Plain, AlignRow, DrawPacked<1>, 1, BlackWhite, 0, false, false},
    {PngGrey, Depth(4), Plain, AlignRow, DrawPacked<4>, 4, GreyRamp, 0, false, false},
    {PngGrey, Depth(8), Any, AlignRow, DrawIndex8, 8, GreyRamp, 0, false, false},
    {PngGrey, Depth(1) | Depth(4), Adam7, AlignRow, DrawIndex8, 8, GreyRamp, 0, true, false},
    {PngGrey, Depth(2), Plain, Expand2BitRow, DrawPacked<2>, 8, GreyRamp, 0, false, false},
    {PngGrey, Depth(2), Adam7, AlignRow, DrawIndex8, 8, GreyRamp, 0, false, false},
    {PngGrey, Depth(16), Any, Reduce16To8, DrawIndexHigh16, 8, GreyRamp, 8, false, false},
    {PngRgb, Depth(8), Any, RgbToBgr, DrawDirect<3, 1, false>, 24, None, 0, false, false},
    {PngRgb, Depth(16), Any, Rgb16ToBgr, DrawDirect<6, 2, false>, 24, None, 0, false, false},
    {PngPalette, Depth(1), Plain, AlignRow, DrawPacked<1>, 1, MonoFromPalette, 0, false, false},
    {PngPalette, Depth(4), Plain, AlignRow, DrawPacked<4>, 4, Palette16, 0, false, false},
    {PngPalette, Depth(8), Any, AlignRow, DrawIndex8, 8, Palette256, 0, false, false},
    {PngPalette, Depth(1) | Depth(4), Adam7, AlignRow, DrawIndex8, 8, Palette256, 0, false, false},
    {PngPalette, Depth(2), Plain, Expand2BitRow, DrawPacked<2>, 8, Palette256, 0, false, false},
    {PngPalette, Depth(2), Adam7, AlignRow, DrawIndex8, 8, Palette256, 0, false, false},
    {PngGreyAlpha, Depth(8), Any, GreyAlphaToBgra, DrawDirect<2, 1, true>, 32, None, 0, false, true},
    {PngGreyAlpha, Depth(16), Any, GreyAlpha16ToBgra, DrawDirect<4, 2, true>, 32, None, 0, false, true},
    {PngRgba, Depth(8), Any, RgbaToBgra, DrawDirect<4, 1, false>, 32, None, 0, false, true},
    {PngRgba, Depth(16), Any, Rgba16ToBgra, DrawDirect<8, 2, false>, 32, None, 0, false, true},
};

// Plain matches only interlace 0, and Adam7 only a nonzero value.
bool LayoutMatches(RowLayout layout, std::int32_t interlace) {
    return layout == Any || (layout == Plain) == (interlace == 0);
}

}  // namespace

// Returns null when the header is rejected or no rule fits, so callers must check before using the
// result. The rules do not overlap, so their order does not matter now; an added rule that
// overlaps an earlier one would never be reached. A 4-bit interlaced palette image fails the Plain
// rule and lands on the Adam7 rule with an 8-bit bitmap.
const ConversionRule* FindConversionRule(const PngHeader& header) {
    // This test has to precede the loop, where the bit depth becomes a shift count.
    if (!IsStandardHeader(header)) return nullptr;
    for (const ConversionRule& rule : kConversionRules)
        if (rule.colorType == header.colorType && (rule.depthMask & Depth(header.bitDepth)) != 0 &&
            LayoutMatches(rule.layout, header.interlace))
            return &rule;
    return nullptr;
}

BitmapRows ConvertRows(const ReconstructedRows& rows, const PngHeader& header, const ConversionRule& rule) {
    BitmapRows bitmap;
    const auto width = static_cast<std::size_t>(header.width);
    bitmap.stride = static_cast<std::size_t>(RowStride(header.width, rule.bitmapBits));
    // The new bytes start at zero, so whatever a converter does not write at the end of a row
    // stays zero.
    bitmap.bytes.resize(bitmap.stride * static_cast<std::size_t>(rows.height));
    const std::size_t sourceLength = std::min(rows.length, bitmap.stride);
    for (std::int32_t y = 0; y < rows.height; ++y) {
        // Bottom-up rules mirror the order: with 3 rows, source row 0 goes to target row 2.
        const std::int32_t targetRow = rule.bottomUp ? rows.height - 1 - y : y;
        rule.convert(rows.row(y), bitmap.bytes.data() + bitmap.stride * static_cast<std::size_t>(targetRow), width,
                     sourceLength);
    }
    return bitmap;
}

// Must be given the rule that built the bitmap, since the table has to match its index range.
// Direct-colour rules use None and leave the tables as they are.
void LoadColorTable(const ConversionRule& rule, const PngHeader& header, std::span<const std::uint8_t> palette) {
    switch (rule.table) {
    case None: break;
    case BlackWhite: CBitmap::SetMonoPalette(); break;
    case MonoFromPalette: CBitmap::SetMonoPaletteFrom(palette); break;
    case Palette16: CBitmap::SetPalette16(palette); break;
    case Palette256: CBitmap::SetPalette256(palette); break;
    case GreyRamp:
        // A 16-bit image has been reduced to 8-bit samples, so its rule overrides the header's
        // depth with 8. An interlaced 4-bit image keeps depth 4 despite its 8-bit bitmap, because
        // its values still run from 0 to 15.
        CBitmap::MakeGreyRamp(rule.rampDepth != 0 ? rule.rampDepth : header.bitDepth, rule.rampIntoTable256);
        break;
    }
}

// Reverses the row order in place, holding just one spare row. A zero row length returns early
// because it would divide by zero.
void FlipRows(std::vector<std::uint8_t>& buffer, std::size_t rowLength) {
    if (rowLength == 0) return;
    const std::size_t rows = buffer.size() / rowLength;
    std::vector<std::uint8_t> swap(rowLength);
    // For an empty buffer `rows - 1` wraps around, and the `rows > 0` test keeps the loop from
    // starting. With 5 rows, 0 and 4 then 1 and 3 are exchanged, and row 2 stays put.
    for (std::size_t top = 0, bottom = rows - 1; rows > 0 && top < bottom; ++top, --bottom) {
        std::uint8_t* a = buffer.data() + top * rowLength;
        std::uint8_t* b = buffer.data() + bottom * rowLength;
        std::memcpy(swap.data(), a, rowLength);
        std::memcpy(a, b, rowLength);
        std::memcpy(b, swap.data(), rowLength);
    }
}

}  // namespace quil
