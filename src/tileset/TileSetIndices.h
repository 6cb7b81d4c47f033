#pragma once

#include "palette/IndexedImage.h"
#include "png/PaletteIndexSink.h"

#include <QImage>

#include <optional>

namespace quil {

// The colour indices of an image Qt read from the file at `path`, with its
// colour table: as Qt gives them for a 1- or 8-bit indexed picture, or, for
// a GIF (which Qt gives in 32-bit colour), found by each pixel's colour in
// the file's table. Nothing for any other kind of image.
std::optional<IndexedImage> IndicesOfQtImage(const QImage& image, const QString& path);

// Keeps what the PNG loader hands out for a palette image.
class PngIndexCapture : public PaletteIndexSink {
public:
    void TakeIndices(std::int32_t width, std::int32_t height, std::vector<std::uint8_t>&& indices,
                     std::span<const std::uint8_t> paletteTriples) override;
    std::optional<IndexedImage> take() { return std::move(image_); }

private:
    std::optional<IndexedImage> image_;
};

}  // namespace quil
