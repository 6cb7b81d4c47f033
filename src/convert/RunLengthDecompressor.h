#pragma once

#include <cstdint>
#include <span>

#include "convert/DecompressResult.h"

namespace quil {

// The console's run-length stream (type 0x30): after the header, blocks of
// a flag byte and data. A flag with bit 7 set is a run of (flag & 0x7f) + 3
// copies of the next byte; a clear bit 7 is followed by (flag & 0x7f) + 1
// bytes as they are. Valid only when the stream ends where the stated size
// is reached, apart from zero padding to a multiple of 4.
DecompressResult DecompressRunLength(std::span<const std::uint8_t> stream);

// The stream at the start of bytes that may go on with other data (as in a
// ROM image): whole once the stated size is reached, whatever follows.
DecompressResult DecompressRunLengthPrefix(std::span<const std::uint8_t> bytes);

}  // namespace quil
