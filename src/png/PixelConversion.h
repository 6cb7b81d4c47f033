#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "png/CBitmap.h"
#include "png/PngHeader.h"
#include "png/ReconstructedRows.h"

namespace quil {

// Turns `width` pixels of one reconstructed row (`sourceLength` bytes) into
// one device-independent bitmap row.
using RowConverter = void (*)(const std::uint8_t* source, std::uint8_t* target, std::size_t width,
                              std::size_t sourceLength);

enum class ColorTableSource { None, BlackWhite, MonoFromPalette, Palette16, Palette256, GreyRamp };
enum class RowLayout { Any, Plain, Adam7 };

// One row of the conversion table: how the rows of one colour type and bit
// depth become a bitmap, and which colour table it shows. `draw` gives the
// screen pixels of that bitmap straight from the reconstructed rows.
struct ConversionRule {
    std::int32_t colorType;
    std::uint32_t depthMask;  // bit d set for bit depth d
    RowLayout layout;
    RowConverter convert;
    CBitmap::ScreenRowConverter draw;
    std::int32_t bitmapBits;
    ColorTableSource table;
    std::int32_t rampDepth;  // grey ramp depth; 0 for the file's bit depth
    bool rampIntoTable256;
    bool bottomUp;
};

// The rule for a standard header, or nullptr.
const ConversionRule* FindConversionRule(const PngHeader& header);

// Bitmap rows of RowStride(width, bitmapBits) bytes in the rule's row order.
struct BitmapRows {
    std::vector<std::uint8_t> bytes;
    std::size_t stride = 0;
};

BitmapRows ConvertRows(const ReconstructedRows& rows, const PngHeader& header, const ConversionRule& rule);

// Loads the colour table the rule's bitmap shows.
void LoadColorTable(const ConversionRule& rule, const PngHeader& header, std::span<const std::uint8_t> palette);

// Reverses the order of rows of `rowLength` bytes.
void FlipRows(std::vector<std::uint8_t>& buffer, std::size_t rowLength);

}  // namespace quil
