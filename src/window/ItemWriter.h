#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace quil {

// Writes an item's new bytes back where it came from (a block of a ROM
// image); why not, when it cannot.
using ItemWriter = std::function<std::optional<QString>(std::span<const std::uint8_t> bytes)>;

}  // namespace quil
