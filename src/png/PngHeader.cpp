/*
 * Decides whether header fields describe an image the decoder accepts, by testing size,
 * compression and interlace directly and looking up the depth in a table of bit masks, one per
 * colour type.
 */
#include "png/PngHeader.h"

#include <initializer_list>

namespace quil {

namespace {

struct AllowedDepths {
    std::int32_t colorType;
    std::uint32_t depthMask;  // bit d set when bit depth d is allowed
};

// Depths({8, 16}) gives 0x10100, that is bits 8 and 16.
constexpr std::uint32_t Depths(std::initializer_list<int> depths) {
    std::uint32_t mask = 0;
    for (int d : depths) mask |= 1u << d;
    return mask;
}

constexpr AllowedDepths kAllowedDepths[] = {
    {PngGrey, Depths({1, 2, 4, 8, 16})},
    {PngRgb, Depths({8, 16})},
    {PngPalette, Depths({1, 2, 4, 8})},
    {PngGreyAlpha, Depths({8, 16})},
    {PngRgba, Depths({8, 16})},
};

bool IsAllowedDepth(std::int32_t colorType, std::int32_t bitDepth) {
    // The range is checked first because shifting by a negative count or by 32 and more is
    // undefined.
    if (bitDepth < 1 || bitDepth > 16) return false;
    for (const AllowedDepths& row : kAllowedDepths)
        if (row.colorType == colorType) return (row.depthMask >> bitDepth) & 1u;
    return false;
}

}  // namespace

bool IsStandardHeader(const PngHeader& header) {
    return header.width > 0 && header.height > 0 && IsAllowedDepth(header.colorType, header.bitDepth) &&
           header.compression == 0 && (header.interlace == 0 || header.interlace == 1);
}

}  // namespace quil
