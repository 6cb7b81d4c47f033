#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quil {

// The colours (BGR555) as a JASC-PAL file: "JASC-PAL", "0100", the count,
// then one "R G B" line each, every channel widened so that 31 reads 255.
std::string JascTextOfColours(std::span<const std::uint16_t> colours);

// The colours as the console stores them: 2 bytes each, low byte first,
// bit 15 clear.
std::vector<std::uint8_t> RawBytesOfColours(std::span<const std::uint16_t> colours);

}  // namespace quil
