#pragma once

#include <cstdint>

#include "png/PngHeader.h"

namespace quil {

// Bounds against hostile files, checked before anything is allocated: each
// side at most 32767 pixels and the drawn picture at most 256 MiB of 32-bit
// pixels. Decoding data of the largest allowed image needs about 1 GiB.
inline constexpr std::int64_t kMaxImageSide = 32767;
inline constexpr std::int64_t kMaxImagePixelBytes = std::int64_t{256} << 20;

// Deflate cannot expand its input by more than this factor (a 258-byte copy
// per two bits), so shorter image data can never fill the rows.
inline constexpr std::int64_t kMaxDeflateRatio = 1032;

constexpr bool IsWithinDecodeLimits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height * 4 <= kMaxImagePixelBytes;
}

// True when `compressedBytes` of deflate data could inflate to `needed` bytes.
constexpr bool CanInflateTo(std::int64_t compressedBytes, std::int64_t needed) {
    return compressedBytes >= 0 && needed <= (compressedBytes + 1) * kMaxDeflateRatio;
}

}  // namespace quil
