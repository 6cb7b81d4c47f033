#pragma once

#include "convert/SourcePicture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quil {

// A BMP's or GIF's (first) picture as 0xAARRGGBB words, row by row.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
std::optional<RgbaPicture> DecodeRgba(std::span<const std::uint8_t> bytes);

// The same as a picture of its colours.
std::optional<SourcePicture> DecodeWithStb(std::span<const std::uint8_t> bytes);

}  // namespace quil
