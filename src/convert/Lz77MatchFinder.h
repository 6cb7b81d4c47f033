#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// The longest match of each position of the data (at most 18 bytes, at a
// distance from 2 to 4096), by hash chains over 3-byte prefixes. Length 0
// where no match of 3 bytes is found.
struct Lz77Match {
    std::uint16_t length = 0;
    std::uint16_t distance = 0;
};

std::vector<Lz77Match> LongestMatches(std::span<const std::uint8_t> data);

}  // namespace quil
