#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quil {

// The bytes as the console's LZ77 stream (type 0x10), of the fewest tokens'
// bits the match finder sees: every position's longest match feeds a parse
// by dynamic programming over the cost of literals (9 bits) and matches
// (17 bits). Matches are never at distance 1, so the console may
// decompress the stream with 16-bit writes into video memory. The stream
// is padded with zeros to a multiple of 4 bytes. Nothing for data of more
// than kMaxDecompressedBytes.
std::optional<std::vector<std::uint8_t>> CompressLz77(std::span<const std::uint8_t> data);

}  // namespace quil
