/*
 * Decodes a PNG through LoadPNG, which draws into a picture in memory and can also hand palette
 * indices to a sink. The header's size is read and bounded first, since the picture to draw into
 * must exist before the loader runs. Afterwards the captured indices become the result for the
 * kinds KeepsIndices accepts, and the drawn rows for the rest.
 */
#include "picture/PngPicture.h"

#include "palette/ByteFields.h"
#include "png/DecodeLimits.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"

namespace quil {

namespace {

constexpr std::size_t kHeaderEnd = 24;  // signature, IHDR length and type, width and height
constexpr std::uint32_t kWhite = 0xffffff;

class IndexCapture : public PaletteIndexSink {
public:
    void TakeIndices(std::int32_t, std::int32_t, std::vector<std::uint8_t>&& indices,
                     std::span<const std::uint8_t> paletteTriples) override
    {
        // The indices are moved in, but the span does not own its triples, so they are copied to
        // outlast the call.
        indices_ = std::move(indices);
        triples_.assign(paletteTriples.begin(), paletteTriples.end());
        taken_ = true;
    }
    bool taken() const { return taken_; }
    std::vector<std::uint8_t>& indices() { return indices_; }
    const std::vector<std::uint8_t>& triples() const { return triples_; }

private:
    bool taken_ = false;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint8_t> triples_;
};

bool KeepsIndices(const LoadPNG& loader)
{
    if (loader.ColorType() == PngPalette) return true;
    // Grey of 16 bits, or of 8 without transparence, comes out as pixels even when indices were
    // captured.
    return loader.ColorType() == PngGrey && (loader.Bitdepht() < 8 || (loader.Bitdepht() == 8 && loader.HaveTransparence()));
}

SourcePicture IndexedPicture(const LoadPNG& loader, IndexCapture& capture)
{
    SourcePicture picture{loader.Width(), loader.Height(), {}, std::move(capture.indices()), {}};
    if (loader.ColorType() == PngGrey && loader.Bitdepht() == 1) {
        // Level 0 is black in a PNG, so turning 0 and 1 over makes white index 0 and black index
        // 1, in step with the table set below; the captured triples are not used.
        for (std::uint8_t& index : picture.indices) index = static_cast<std::uint8_t>(1 - index);
        picture.colourTable = {kWhite, 0};
        return picture;
    }
    const std::vector<std::uint8_t>& triples = capture.triples();
    for (std::size_t k = 0; k + 2 < triples.size(); k += 3)
        picture.colourTable.push_back((std::uint32_t{triples[k]} << 16) | (std::uint32_t{triples[k + 1]} << 8) |
                                      triples[k + 2]);
    return picture;
}

}  // namespace

std::optional<SourcePicture> DecodePngPicture(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderEnd) return std::nullopt;
    // In 64 bits a field of 0x80000000 or more stays positive for the limit check, where an int
    // would hold it as negative.
    const std::int64_t width = BigEndian32(bytes, 16);
    const std::int64_t height = BigEndian32(bytes, 20);
    if (!IsWithinDecodeLimits(width, height)) return std::nullopt;

    MemoryPicture drawn(static_cast<int>(width), static_cast<int>(height));
    LoadPNG loader;
    loader.PicBox(&drawn);
    loader.SetToBkgrnd(true, 0, 0);
    loader.BackgroundPicture(&drawn);
    loader.SetAlpha(false);
    loader.SetTrans(false);
    IndexCapture capture;
    loader.IndexSink(&capture);
    loader.OpenPNGfromMemory(bytes);
    // The rows below are copied by the size read above, so a loader that settled on another size
    // gives nothing.
    if (loader.ErrorNumber() != 0 || loader.Width() != width || loader.Height() != height) return std::nullopt;
    if (capture.taken() && KeepsIndices(loader)) return IndexedPicture(loader, capture);

    SourcePicture picture{static_cast<int>(width), static_cast<int>(height), {}, {}, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = drawn.scanLine(y);
        picture.pixels.insert(picture.pixels.end(), row, row + width);
    }
    return picture;
}

}  // namespace quil
