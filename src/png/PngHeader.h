#pragma once

#include <cstdint>

namespace quil {

// The IHDR fields as the file states them; nothing here is validated.
struct PngHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitDepth = 0;
    std::int32_t colorType = 0;
    std::int32_t compression = 0;
    std::int32_t filter = 0;
    std::int32_t interlace = 0;
};

enum PngColorType : std::int32_t {
    PngGrey = 0,
    PngRgb = 2,
    PngPalette = 3,
    PngGreyAlpha = 4,
    PngRgba = 6,
};

// Samples per pixel; 0 for a colour type the PNG standard does not define.
constexpr std::int32_t ChannelCount(std::int32_t colorType) {
    switch (colorType) {
    case PngGrey:
    case PngPalette: return 1;
    case PngRgb: return 3;
    case PngGreyAlpha: return 2;
    case PngRgba: return 4;
    default: return 0;
    }
}

// True for the colour type, bit depth, compression and interlace
// combinations the PNG standard allows, with a non-empty size.
bool IsStandardHeader(const PngHeader& header);

}  // namespace quil
