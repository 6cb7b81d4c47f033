#pragma once

#include <cstddef>
#include <string_view>

#include "convert/CompressionKind.h"

namespace quil {

// The sizes a block of the image may state, for the scanner.
inline constexpr std::size_t kSmallestBlockBytes = 32;
inline constexpr std::size_t kLargestBlockBytes = std::size_t{64} << 10;

// A compressed stream found in the image.
struct RomBlock {
    std::size_t offset = 0;
    CompressionKind kind = CompressionKind::None;
    std::size_t packedBytes = 0;    // header and tokens, without padding
    std::size_t unpackedBytes = 0;
    std::size_t pointers = 0;
};

// "LZ77" or "RLE", as the lists name the kinds.
std::string_view KindName(CompressionKind kind);

// What data of this many bytes most likely are: "map", "palette", "tiles",
// or empty.
std::string_view GuessBlockUse(std::size_t unpackedBytes);

// The bytes a block takes in the image: its packed length rounded up to 4.
std::size_t BlockSpace(std::size_t packedBytes);

}  // namespace quil
