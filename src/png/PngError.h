#pragma once

#include <cstdint>

namespace quil {

// Values of LoadPNG::ErrorNumber.
enum PngError : std::int32_t {
    PngNoError = 0,          // a new object; never set by a load itself
    PngBadSignature = 1,     // the first 8 bytes are not the PNG signature
    PngTruncatedChunk = 3,   // a chunk's data reach the end of the file
    PngNoImageData = 4,      // IEND came without any IDAT data
    PngUndecodable = 5,      // image data cannot be decoded: nothing was drawn
};

}  // namespace quil
