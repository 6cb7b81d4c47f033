#pragma once

#include <cstdint>

namespace quil {

// The console keeps 5 bits per channel. A colour is shown as the console
// shows it: each 8-bit channel cut to 5 bits and widened back, so that 0
// stays 0 and 31 becomes 255. Colours are 0xffRRGGBB words.

constexpr std::uint8_t WidenChannel(unsigned fiveBits)
{
    return static_cast<std::uint8_t>((fiveBits << 3) | (fiveBits >> 2));
}

constexpr std::uint8_t ConsoleChannel(std::uint8_t value)
{
    return WidenChannel(value >> 3);
}

constexpr std::uint32_t OpaqueRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xff000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}

constexpr std::uint32_t ConsoleColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return OpaqueRgb(ConsoleChannel(red), ConsoleChannel(green), ConsoleChannel(blue));
}

// A stored console colour: red in bits 0-4, green in 5-9, blue in 10-14;
// bit 15 means nothing to the display.
constexpr std::uint32_t ConsoleColourFromBgr555(std::uint16_t stored)
{
    return OpaqueRgb(WidenChannel(stored & 31u), WidenChannel((stored >> 5) & 31u),
                     WidenChannel((stored >> 10) & 31u));
}

}  // namespace quil
