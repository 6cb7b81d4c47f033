#pragma once

#include <cstddef>

namespace quil {

// The token limits of the console's LZ77 stream as the compressor uses
// them: distance 1 is left out so no copy reads the 16-bit unit it writes.
inline constexpr std::size_t kLz77ShortestMatch = 3;
inline constexpr std::size_t kLz77LongestMatch = 18;
inline constexpr std::size_t kLz77NearestDistance = 2;
inline constexpr std::size_t kLz77FarthestDistance = 4096;
inline constexpr std::size_t kLz77LiteralBits = 9;
inline constexpr std::size_t kLz77MatchBits = 17;

}  // namespace quil
