#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// A PNG file of 8-bit colour indices (one byte a pixel, row by row) and a
// colour table of 1 to 256 0x??RRGGBB colours.
std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours);

// The same at a bit depth of 1, 2, 4 or 8, pixels packed from the high bits
// of each byte; every index must fit the depth.
std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours, int bitDepth);

// A greyscale PNG whose grey levels are the indices, at a bit depth of 1, 2,
// 4 or 8; every index must fit the depth.
std::vector<std::uint8_t> EncodeGreyscalePng(int width, int height, std::span<const std::uint8_t> indices,
                                             int bitDepth);

// A PNG file of 8-bit RGB from 0x??RRGGBB pixels, row by row.
std::vector<std::uint8_t> EncodeTruecolourPng(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace quil
