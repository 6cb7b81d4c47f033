#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// PNG files written by libpng at zlib's best compression with libpng's own
// choice of row filters. Sizes must be positive, and the spans hold width
// x height pixels row by row; anything else, an index that does not fit the
// bit depth, or a bit depth other than 1, 2, 4 or 8 throws
// std::invalid_argument.

// Colour indices (one byte a pixel) and a colour table of 1 to 256
// 0x??RRGGBB colours, at the fewest bits a pixel that name every colour of
// the table and every index (16 colours: 4 bits).
std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours);

// The same at 1, 2, 4 or 8 bits a pixel; the table is cut to the colours
// the bit depth can name.
std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours, int bitDepth);

// Grey levels (0 to 2^bitDepth - 1, one byte a pixel) at 1, 2, 4 or 8 bits.
std::vector<std::uint8_t> EncodeGreyscalePng(int width, int height, std::span<const std::uint8_t> levels,
                                             int bitDepth);

// 8-bit RGB from 0x??RRGGBB pixels.
std::vector<std::uint8_t> EncodeTruecolourPng(int width, int height, std::span<const std::uint32_t> pixels);

// The same pixels as an indexed PNG when they hold 256 colours or fewer,
// which is smaller and quicker to write; else as EncodeTruecolourPng.
std::vector<std::uint8_t> EncodePicturePng(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace quil
