#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quil {

// The colour table the first image of a GIF file is drawn with (its own
// table, else the global one) as RGB triples, and its transparent index.
struct GifColourTable {
    std::vector<std::uint8_t> triples;
    std::optional<int> transparentIndex;
};
std::optional<GifColourTable> GifFirstImageColourTable(std::span<const std::uint8_t> bytes);

// The colour indices of a picture that another reader decoded from the GIF
// into 0xAARRGGBB words: each pixel's index is the first table entry of its
// colour, and a fully transparent pixel takes the transparent index.
// Nothing when a pixel's colour is not in the table.
std::optional<std::vector<std::uint8_t>> GifIndicesByColour(const std::uint32_t* pixels, int width, int height,
                                                            std::ptrdiff_t stride, const GifColourTable& table);

}  // namespace quil
