#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// Optional receiver of a palette image's colour indices, for callers that
// colour the image themselves. The loader's drawing does not depend on it.
class PaletteIndexSink {
public:
    virtual ~PaletteIndexSink() = default;

    // width x height indices, row by row from the top, and the PLTE chunk's
    // RGB triples (indices may point past them).
    virtual void TakeIndices(std::int32_t width, std::int32_t height, std::vector<std::uint8_t>&& indices,
                             std::span<const std::uint8_t> paletteTriples) = 0;
};

}  // namespace quil
