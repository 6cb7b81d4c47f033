/*
 * Gets one colour index per pixel, plus a colour table, for a loaded tile set picture.
 * IndicesOfQtImage copies the indices of pictures Qt keeps indexed and otherwise looks the colours
 * up in the GIF file's table. For a PNG, the loader calls TakeIndices while it reads, and take
 * must follow once the picture is drawn, because it corrects the table from the drawn pixels.
 */
#include "tileset/TileSetIndices.h"

#include "palette/ConsoleColour.h"
#include "palette/GifColours.h"

#include <array>

#include <cstring>

namespace quil {

namespace {

std::optional<IndexedImage> IndicesOfGif(const QImage& image, std::span<const std::uint8_t> gifFile)
{
    const std::optional<GifColourTable> table = GifFirstImageColourTable(gifFile);
    if (!table) return std::nullopt;
    // In this format each pixel is one 32-bit word, so dividing bytesPerLine by 4 gives the row
    // stride in pixels that the lookup needs.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::optional<std::vector<std::uint8_t>> indices =
        GifIndicesByColour(reinterpret_cast<const std::uint32_t*>(argb.constBits()), argb.width(), argb.height(),
                           argb.bytesPerLine() / 4, *table);
    if (!indices) return std::nullopt;
    return IndexedImage{argb.width(), argb.height(), std::move(*indices), PaletteFromRgbTriples(table->triples)};
}

}  // namespace

std::optional<IndexedImage> IndicesOfQtImage(const QImage& image, std::span<const std::uint8_t> gifFile)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_Indexed8 && format != QImage::Format_Mono && format != QImage::Format_MonoLSB) {
        if (gifFile.empty()) return std::nullopt;
        return IndicesOfGif(image, gifFile);
    }
    // One-bit pictures become one byte per pixel here, so the row copy below serves all three
    // formats.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    IndexedImage result;
    result.width = indexed.width();
    result.height = indexed.height();
    result.indices.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    for (int y = 0; y < result.height; ++y) {
        // Qt pads scan lines to a multiple of four bytes while the result is packed, so rows are
        // copied one by one: a width of 10 has 12-byte lines in Qt and 10-byte rows here.
        std::memcpy(result.indices.data() + static_cast<std::size_t>(y) * result.width, indexed.constScanLine(y),
                    static_cast<std::size_t>(result.width));
    }
    std::vector<std::uint8_t> triples;
    for (const QRgb colour : indexed.colorTable()) {
        triples.insert(triples.end(), {static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
                                       static_cast<std::uint8_t>(qBlue(colour))});
    }
    result.colourTable = PaletteFromRgbTriples(triples);
    return result;
}

std::optional<IndexedImage> PngIndexCapture::take(const QImage& drawn)
{
    // Without a capture this returns nothing. A drawn picture smaller than the capture can't be
    // sampled at every pixel, so the file's own colour table is then kept.
    if (!image_ || drawn.width() < image_->width || drawn.height() < image_->height) return std::move(image_);
    std::array<bool, kPaletteColours> seen{};
    for (int y = 0; y < image_->height; ++y)
        for (int x = 0; x < image_->width; ++x) {
            const std::uint8_t index = image_->at(x, y);
            // The first pixel of an index settles its colour, and later ones are skipped. An index
            // that no pixel uses keeps the colour from the file.
            if (seen[index]) continue;
            seen[index] = true;
            const QRgb colour = drawn.pixel(x, y);
            image_->colourTable.colours[index] = ConsoleColour(static_cast<std::uint8_t>(qRed(colour)),
                                                               static_cast<std::uint8_t>(qGreen(colour)),
                                                               static_cast<std::uint8_t>(qBlue(colour)));
        }
    // The indices are moved out, so take is meant to be called once per loaded picture.
    return std::move(image_);
}

void PngIndexCapture::TakeIndices(std::int32_t width, std::int32_t height, std::vector<std::uint8_t>&& indices,
                                  std::span<const std::uint8_t> paletteTriples)
{
    image_ = IndexedImage{width, height, std::move(indices), PaletteFromRgbTriples(paletteTriples)};
}

}  // namespace quil
