#pragma once

#include "palette/IndexedImage.h"
#include "png/PaletteIndexSink.h"

#include <QImage>

#include <optional>
#include <span>

namespace quil {

// The colour indices of an image Qt read, with its colour table: as Qt gives
// them for a 1- or 8-bit indexed picture, or, for a GIF (which Qt gives in
// 32-bit colour), found by each pixel's colour in the table of the GIF
// file's bytes. Nothing for any other kind of image, or without those bytes.
std::optional<IndexedImage> IndicesOfQtImage(const QImage& image, std::span<const std::uint8_t> gifFile);

// Keeps what the PNG loader hands out for a palette or grey image.
class PngIndexCapture : public PaletteIndexSink {
public:
    void TakeIndices(std::int32_t width, std::int32_t height, std::vector<std::uint8_t>&& indices,
                     std::span<const std::uint8_t> paletteTriples) override;
    // The indices, each index coloured as its pixels are drawn in `drawn`,
    // so that the tile set's own colours are those of the plain view.
    std::optional<IndexedImage> take(const QImage& drawn);

private:
    std::optional<IndexedImage> image_;
};

}  // namespace quil
