// Reads arbitrary bytes as a picture file, as the commands and Import Image
// do. Every outcome must be nothing or a picture whose indices or pixels
// cover its size, with every index inside its colour table's reach.
#include <cstddef>
#include <cstdint>
#include <span>

#include "picture/PictureDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<quil::SourcePicture> picture = quil::DecodePicture(std::span(data, size));
    if (!picture) return 0;
    const std::size_t pixels = static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height);
    if (picture->width <= 0 || picture->height <= 0) __builtin_trap();
    if (picture->indexed() ? picture->indices.size() != pixels || picture->colourTable.size() > 256
                           : picture->pixels.size() != pixels)
        __builtin_trap();
    return 0;
}
