#pragma once

#include <cstddef>
#include <cstdint>

#include "png/InflateSymbols.h"
#include "png/PngHeader.h"

namespace quil {

// Bounds against hostile files, checked before anything is allocated: each
// side at most 32767 pixels and the drawn picture at most 256 MiB of 32-bit
// pixels. Decoding data of the largest allowed image needs about 1 GiB.
inline constexpr std::int64_t kMaxImageSide = 32767;
inline constexpr std::int64_t kMaxImagePixelBytes = std::int64_t{256} << 20;

// The largest decodable image needs about 520 MiB of image data, so a longer
// file is refused instead of being read into memory whole.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

constexpr bool IsWithinDecodeLimits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height * 4 <= kMaxImagePixelBytes;
}

// True when `compressedBytes` of deflate data could inflate to `needed` bytes;
// shorter image data can never fill the rows.
constexpr bool CanInflateTo(std::int64_t compressedBytes, std::int64_t needed) {
    return compressedBytes >= 0 && needed <= (compressedBytes + 1) * std::int64_t{kMaxDeflateExpansion};
}

}  // namespace quil
