#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quil {

// Unused space in an image is filled with one byte, 0xFF mostly.
inline constexpr std::uint8_t kDefaultFreeByte = 0xFF;

// The first 4-byte aligned offset at or after from (never inside the
// header) where length bytes are all the free byte; nothing when no run is
// long enough.
std::optional<std::size_t> FindFreeRun(std::span<const std::uint8_t> rom, std::size_t length, std::size_t from,
                                       std::uint8_t freeByte);

}  // namespace quil
