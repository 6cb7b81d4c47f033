#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

enum class PaletteFormat {
    Jasc,  // "JASC-PAL" text, CRLF lines
    Gimp,  // "GIMP Palette" text
    Raw,   // 2-byte little-endian console colours, bit 15 clear
};

// The file's bytes for colours as the console shows them (0xffRRGGBB, each
// channel a widened 5-bit value), so that the readers give them back
// exactly. A raw file keeps each channel's 5 bits as the console stores them.
std::vector<std::uint8_t> WritePalette(std::span<const std::uint32_t> colours, PaletteFormat format);

}  // namespace quil
