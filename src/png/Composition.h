#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "png/PictureTarget.h"
#include "png/PngHeader.h"
#include "png/ReconstructedRows.h"

namespace quil {

// Composition of transparent pixels over a background. Working pixels are
// blue, green, red, alpha; backgrounds and results are 24-bit blue, green,
// red rows of RowStride(width, 24) bytes, bottom-up.

// Index rows (1, 4 or 8 bits, RowStride(width, indexBits) bytes each) to
// pixels with alpha, rows in the input's order. Indices beyond the palette
// show black; beyond the alpha table they are opaque.
std::vector<std::uint8_t> IndexedToBGRA(std::int32_t width, std::int32_t height, std::int32_t indexBits,
                                        std::span<const std::uint8_t> rows, std::span<const std::uint8_t> palette,
                                        std::span<const std::uint8_t> alphaTable);

// The alpha table of a grey image of at most 8 bits with a tRNS key: one
// entry per level, the level in the key's low byte transparent. A level
// beyond the bit depth (or a tRNS chunk too short to hold a key) makes no
// level transparent.
std::vector<std::uint8_t> GreyKeyAlphaTable(std::int32_t bitDepth, std::span<const std::uint8_t> trns);

// RGB rows (8 or 16 bits) and 16-bit grey rows plus the tRNS colour key to
// pixels with alpha, top row first. 16-bit samples are compared with the
// whole key samples, before any reduction to 8 bits; 8-bit samples with the
// low bytes, where the PNG standard puts an 8-bit key.
std::vector<std::uint8_t> KeyColorToAlpha(const ReconstructedRows& rows, const PngHeader& header,
                                          std::span<const std::uint8_t> trns);

// Where the background comes from: the pixels of `area` from (x, y), or,
// without an area, one colour R + 256 G + 65536 B.
struct Background {
    PictureTarget* area = nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t colour = 0;
};

// Pixels an area gets beyond the image size when it is too small to hold it.
inline constexpr std::int32_t kBackgroundMarginPixels = 7;

// Blends bottom-up pixels with alpha over the background.
std::vector<std::uint8_t> ComposeOnBackground(const Background& background, std::span<const std::uint8_t> bgra,
                                              std::int32_t width, std::int32_t height);

// Fills 24-bit rows of `stride` bytes with one colour.
void FillBackground(std::vector<std::uint8_t>& buffer, std::int32_t colour, std::size_t stride);

}  // namespace quil
