#pragma once

#include <cstdint>
#include <span>

namespace quil {

// The PNG chunk checksum (CRC-32 of polynomial 0xedb88320), continued from
// `crc` (0 to start).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// The zlib stream checksum, continued from `adler` (1 to start).
std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

}  // namespace quil
