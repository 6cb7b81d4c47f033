#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "png/PictureTarget.h"
#include "png/ReconstructedRows.h"

namespace quil {

// The bitmap module of the PNG loader: device-independent bitmap rows of 1,
// 4, 8, 24 or 32 bits per pixel with their headers and colour tables, turned
// into the pixels a screen bitmap shows and copied into a picture. The
// headers and the three colour tables are module state: they keep their
// contents between loads until a setter overwrites them.
namespace CBitmap {

struct BitmapInfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative for top-down rows
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;
};

struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};

// Colour tables; `palette` is RGB triples as in a PLTE chunk.
void SetMonoPalette();
void SetMonoPaletteFrom(std::span<const std::uint8_t> palette);
void SetPalette16(std::span<const std::uint8_t> palette);
void SetPalette256(std::span<const std::uint8_t> palette);
// A grey ramp from 0 to 255 with 2^depth levels (256 for depth 16), as RGB
// triples.
std::vector<std::uint8_t> GreyRamp(std::int32_t depth);
// The same ramp, also loaded into the table of its depth.
std::vector<std::uint8_t> MakeGreyRamp(std::int32_t depth, bool intoTable256);

// Builds the pending bitmap from rows of RowStride(width, bits) bytes.
void MakeBitmap1(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                 std::int32_t colorsUsed);
void MakeBitmap4(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                 std::int32_t colorsUsed);
void MakeBitmap8(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                 std::int32_t colorsUsed);
void MakeBitmapRGB(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                   std::int32_t bits);

// Turns pixels [from, to) of one decoded row into screen pixels, looking
// indices up in `colours`.
using ScreenRowConverter = void (*)(const std::uint8_t* row, std::size_t from, std::size_t to,
                                    const std::uint32_t* colours, std::uint32_t* out);

// Builds the pending bitmap of bitCount bits straight from decoded rows,
// with the header and colour table that bitmap would have, so that drawing
// makes one pass over the pixels; `topDown` is the header's row order.
void MakeBitmapFromRows(ReconstructedRows&& rows, std::int32_t width, std::int32_t bitCount, bool topDown,
                        std::int32_t colorsUsed, ScreenRowConverter convert);

// Clears `area`, resizes it to width x height unless setToBG, copies the
// pending bitmap 1:1 with its top-left corner at (x, y), clipped, releases
// it and commits the drawing.
void DrawBitmap(std::int32_t width, std::int32_t height, PictureTarget* area, std::int32_t x, std::int32_t y,
                bool setToBG);

// For inspection.
const BitmapInfoHeader& Header(std::int32_t bitCount);
std::span<const RgbQuad> MonoTable();
std::span<const RgbQuad> Table16();
std::span<const RgbQuad> Table256();
bool HasPendingBitmap();

}  // namespace CBitmap
}  // namespace quil
