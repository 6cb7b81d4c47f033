#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quil {

// 32-bit fields of the binary files a palette is read from, at a byte
// offset the caller has checked lies four bytes inside them.
inline std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

inline std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at + 3]} << 24) | (std::uint32_t{bytes[at + 2]} << 16) |
           (std::uint32_t{bytes[at + 1]} << 8) | bytes[at];
}

}  // namespace quil
