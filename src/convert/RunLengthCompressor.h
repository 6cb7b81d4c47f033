#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quil {

// The bytes as the console's run-length stream (type 0x30): every run of 3
// or more equal bytes as runs of at most 130, everything between as copies
// of at most 128 bytes; padded with zeros to a multiple of 4 bytes. Nothing
// for data of more than kMaxDecompressedBytes.
std::optional<std::vector<std::uint8_t>> CompressRunLength(std::span<const std::uint8_t> data);

}  // namespace quil
