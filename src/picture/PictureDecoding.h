#pragma once

#include "convert/SourcePicture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quil {

// A PNG, BMP or GIF file's picture: an indexed picture keeps its indices and
// colour table (a GIF's first image too), any other gives its pixels.
// Nothing when the bytes are no such picture, or one cut short.
std::optional<SourcePicture> DecodePicture(std::span<const std::uint8_t> bytes);

// Whether the bytes start as a PNG, BMP or GIF file but hold less than its
// header states (cut short, or a header that does not match the data).
bool IsCutShortPicture(std::span<const std::uint8_t> bytes);

}  // namespace quil
