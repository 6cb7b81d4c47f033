#pragma once

#include <cstdint>
#include <span>

#include "palette/PaletteProblem.h"

namespace quil {

// One reader per palette kind. Each reads the whole file's bytes and gives
// the palette as the console shows it, or the one problem it found.

// Raw console colours: 2 bytes each, little-endian, 5 bits per channel (red
// lowest); any even length from 2 bytes, of which the first 256 colours count.
PaletteRead ReadRawPalette(std::span<const std::uint8_t> bytes);

// "JASC-PAL", "0100", the colour count, then one "R G B" line per colour.
PaletteRead ReadJascPalette(std::span<const std::uint8_t> bytes);

// "GIMP Palette", then optional "Name:" and "Columns:" lines, "#" comments
// and "R G B [name]" lines.
PaletteRead ReadGimpPalette(std::span<const std::uint8_t> bytes);

// 768 bytes of RGB, optionally followed by a big-endian 2-byte colour count
// and a 2-byte transparent index.
PaletteRead ReadAdobeColourTable(std::span<const std::uint8_t> bytes);

// The colour table of an indexed image.
PaletteRead ReadPngColourTable(std::span<const std::uint8_t> bytes);
PaletteRead ReadBmpColourTable(std::span<const std::uint8_t> bytes);
PaletteRead ReadGifColourTable(std::span<const std::uint8_t> bytes);

}  // namespace quil
