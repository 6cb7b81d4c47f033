#pragma once

#include "convert/SourcePicture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quil {

// A PNG read by the project's own loader. A palette image keeps its indices
// and PLTE colours; a greyscale one of 1, 2 or 4 bits (or of 8 with a
// transparent level) its levels as indices into a grey ramp, a 1-bit one
// as index 1 for black and 0 for white, as the editor has always read them;
// any other gives its pixels.
std::optional<SourcePicture> DecodePngPicture(std::span<const std::uint8_t> bytes);

}  // namespace quil
