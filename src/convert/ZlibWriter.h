#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// The bytes as a zlib stream of one deflate block with the fixed Huffman
// codes, matches found greedily by short hash chains: small enough for
// tile sets, which repeat a lot, and simple enough to trust.
std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data);

}  // namespace quil
