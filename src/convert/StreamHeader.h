#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "convert/DecompressResult.h"

namespace quil {

// The console's decompression streams begin with a type byte and the
// decompressed size as 24 bits, little-endian. A size field of 0 is
// followed by the size as 32 bits (the form handheld tools use for large
// data), so an empty stream is 8 bytes long.

inline constexpr std::uint8_t kLz77Type = 0x10;
inline constexpr std::uint8_t kRunLengthType = 0x30;

// Larger claims are refused before anything is allocated.
inline constexpr std::size_t kMaxDecompressedBytes = std::size_t{16} * 1024 * 1024 - 1;

struct StreamHeader {
    std::size_t decompressedSize = 0;
    std::size_t length = 0;  // bytes of the header itself: 4 or 8
};

// The header of a stream of `type`, or the status that refuses it. A stream
// whose payload could not produce the stated size even at the format's
// best ratio (`mostBytesPerInputByte`) is truncated.
struct HeaderRead {
    StreamHeader header;
    DecompressStatus status = DecompressStatus::Ok;
};
HeaderRead ReadStreamHeader(std::span<const std::uint8_t> stream, std::uint8_t type,
                            std::size_t mostBytesPerInputByte);

// The header for `size` decompressed bytes, which must not exceed
// kMaxDecompressedBytes.
void AppendStreamHeader(std::vector<std::uint8_t>& out, std::uint8_t type, std::size_t size);

// Streams are padded with zero bytes to a multiple of 4; anything else
// after the last token runs past the stated size.
bool OnlyPaddingFollows(std::span<const std::uint8_t> stream, std::size_t end);

void PadToFourBytes(std::vector<std::uint8_t>& out);

}  // namespace quil
