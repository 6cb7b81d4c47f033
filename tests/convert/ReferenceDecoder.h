#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quil::test {

// A plain reading of the console's LZ77 (0x10) and run-length (0x30)
// formats, kept apart from the library's: it follows the format one token
// at a time and records what it met, so tests can check the compressors'
// promises. Only the 4-byte header is read.
struct ReferenceDecoding {
    std::vector<std::uint8_t> bytes;
    std::size_t consumed = 0;          // stream bytes up to the last token
    std::size_t nearestDistance = 0;   // of the LZ77 copies; 0 when there were none
};

std::optional<ReferenceDecoding> ReferenceDecodeLz77(std::span<const std::uint8_t> stream);
std::optional<ReferenceDecoding> ReferenceDecodeRunLength(std::span<const std::uint8_t> stream);

}  // namespace quil::test
