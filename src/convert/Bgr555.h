#pragma once

#include <cstdint>

namespace quil {

// A console colour as the console stores it: red in bits 0-4, green 5-9,
// blue 10-14, bit 15 clear. Pictures give 0x??RRGGBB words; each channel
// keeps its top 5 bits.

constexpr std::uint16_t Bgr555FromRgb(std::uint32_t rgb)
{
    const unsigned red = (rgb >> 19) & 31u;
    const unsigned green = (rgb >> 11) & 31u;
    const unsigned blue = (rgb >> 3) & 31u;
    return static_cast<std::uint16_t>(red | (green << 5) | (blue << 10));
}

// Each 5-bit channel widened so that 31 becomes 255, as 0xffRRGGBB.
constexpr std::uint32_t RgbFromBgr555(std::uint16_t colour)
{
    const auto widen = [](unsigned five) { return (five << 3) | (five >> 2); };
    return 0xff000000u | (widen(colour & 31u) << 16) | (widen((colour >> 5) & 31u) << 8) |
           widen((colour >> 10) & 31u);
}

}  // namespace quil
