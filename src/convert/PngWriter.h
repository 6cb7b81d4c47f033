#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// A PNG file of 8-bit colour indices (one byte a pixel, row by row) and a
// colour table of 1 to 256 0x??RRGGBB colours.
std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours);

// A PNG file of 8-bit RGB from 0x??RRGGBB pixels, row by row.
std::vector<std::uint8_t> EncodeTruecolourPng(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace quil
