#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quil::test {

// The size in bytes, header and padding to 4 included, of the smallest
// LZ77 stream of the data with copies at distances 2 to 4096: every
// distance is tried at every position, and the parse counts flag bytes
// exactly. Slow; a yardstick for the compressor.
std::size_t OptimalLz77Size(std::span<const std::uint8_t> data);

}  // namespace quil::test
