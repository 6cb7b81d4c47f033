#pragma once

#include <cstdint>
#include <span>

namespace quil {

// Whether a file of the kind its signature shows holds all the data its
// header states. The decoders would draw a file cut short as far as it goes
// and fill the rest, so a damaged picture would pass for a good one.

// A BMP: the rows of an uncompressed one, the end mark of a run-length one.
bool HoldsWholeBmp(std::span<const std::uint8_t> bytes);

// A GIF: every block of every frame, up to the trailer.
bool HoldsWholeGif(std::span<const std::uint8_t> bytes);

// A PNG that starts with its header chunk: every chunk, up to the closing
// IEND.
bool HoldsWholePng(std::span<const std::uint8_t> bytes);

}  // namespace quil
