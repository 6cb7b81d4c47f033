#pragma once

#include "convert/SourcePicture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quil {

// A GIF's first image with its own indices and colour table, or its
// colours when they do not all come from the table.
std::optional<SourcePicture> DecodeGifPicture(std::span<const std::uint8_t> bytes);

}  // namespace quil
