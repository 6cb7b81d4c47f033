/*
 * Decodes the bytes to full colours first, then tries to turn those colours back into indices of
 * the file's own colour table; without a table, or when no indices come back, the colours
 * themselves are the result.
 */
#include "picture/GifPicture.h"

#include "palette/GifColours.h"
#include "picture/StbImage.h"

namespace quil {

std::optional<SourcePicture> DecodeGifPicture(std::span<const std::uint8_t> bytes)
{
    std::optional<RgbaPicture> rgba = DecodeRgba(bytes);
    if (!rgba) return std::nullopt;
    const std::optional<GifColourTable> table = GifFirstImageColourTable(bytes);
    std::optional<std::vector<std::uint8_t>> indices =
        table ? GifIndicesByColour(rgba->pixels.data(), rgba->width, rgba->height, rgba->width, *table) : std::nullopt;
    if (!indices) return SourcePicture{rgba->width, rgba->height, std::move(rgba->pixels), {}, {}};
    SourcePicture picture{rgba->width, rgba->height, {}, std::move(*indices), {}};
    // Each triple packs into one 0xRRGGBB word: 255, 128, 0 gives 0xFF8000.
    for (std::size_t k = 0; k + 2 < table->triples.size(); k += 3)
        picture.colourTable.push_back((std::uint32_t{table->triples[k]} << 16) |
                                      (std::uint32_t{table->triples[k + 1]} << 8) | table->triples[k + 2]);
    return picture;
}

}  // namespace quil
