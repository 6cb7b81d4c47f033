#pragma once

#include "convert/SourcePicture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quil {

// An uncompressed bitmap of 1, 4 or 8 bits a pixel as its own indices and
// colour table; nothing for any other bitmap, or one cut short.
std::optional<SourcePicture> DecodeIndexedBmp(std::span<const std::uint8_t> bytes);

}  // namespace quil
