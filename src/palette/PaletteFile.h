#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "palette/PaletteProblem.h"

namespace quil {

// Larger files are refused before they are read.
constexpr std::int64_t kMaxPaletteFileBytes = std::int64_t{64} << 20;

// Reads a palette file of any kind QUIL knows: the kind is recognised by the
// file's first bytes, and only where they tell nothing by the name's
// extension (in any case). The palette comes back as the console shows it.
PaletteRead ReadPaletteFile(std::span<const std::uint8_t> bytes, std::string_view fileName);

}  // namespace quil
