#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "convert/DecompressResult.h"

namespace quil {

enum class CompressionKind { None, Lz77, RunLength };

// The console format the bytes are a fully valid stream of: the header's
// type matches, the stated size is not 0, and the stream ends exactly where
// that size is reached (apart from zero padding to a multiple of 4).
CompressionKind DetectCompression(std::span<const std::uint8_t> bytes);

// The bytes decompressed in the format their type byte names (LZ77 or
// run-length); WrongType for any other.
DecompressResult Decompress(std::span<const std::uint8_t> stream);

// The data as a stream of the format (as they are for None); nothing when
// they are too large for a stream's stated size.
std::optional<std::vector<std::uint8_t>> CompressAs(CompressionKind kind, std::span<const std::uint8_t> data);

// The stream at the start of bytes that may go on with other data, in the
// format its type byte names.
DecompressResult DecompressPrefix(std::span<const std::uint8_t> bytes);

}  // namespace quil
