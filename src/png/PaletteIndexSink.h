#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// Optional receiver of the colour indices of a palette image or a greyscale
// one of up to 8 bits (its grey levels), for callers that colour the image
// themselves. The loader's drawing does not depend on it.
class PaletteIndexSink {
public:
    virtual ~PaletteIndexSink() = default;

    // width x height indices, row by row from the top, and the PLTE chunk's
    // RGB triples (indices may point past them), or the greys drawn for the
    // levels.
    virtual void TakeIndices(std::int32_t width, std::int32_t height, std::vector<std::uint8_t>&& indices,
                             std::span<const std::uint8_t> paletteTriples) = 0;
};

}  // namespace quil
