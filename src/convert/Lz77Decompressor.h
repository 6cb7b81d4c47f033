#pragma once

#include <cstdint>
#include <span>

#include "convert/DecompressResult.h"

namespace quil {

// The console's LZ77 stream (type 0x10): after the header, groups of a flag
// byte and eight tokens, the highest flag bit first. A clear bit is a
// literal byte; a set bit is two bytes: the length minus 3 in the high
// nibble, then the distance minus 1 in 12 bits, high bits first. Valid only
// when the stream ends where the stated size is reached, apart from zero
// padding to a multiple of 4 (the unused bits of the last flag byte are
// ignored).
DecompressResult DecompressLz77(std::span<const std::uint8_t> stream);

// The stream at the start of bytes that may go on with other data (as in a
// ROM image): whole once the stated size is reached, whatever follows.
DecompressResult DecompressLz77Prefix(std::span<const std::uint8_t> bytes);

}  // namespace quil
