/*
 * Picks a decoder by the first bytes of the data and runs it only once that kind's completeness
 * check has passed. One table ties each signature to its check and its decoder, and both entry
 * points look the kind up there. Data of no known kind therefore gives no picture, yet does not
 * count as cut short.
 */
#include "picture/PictureDecoding.h"

#include "picture/BmpIndices.h"
#include "picture/GifPicture.h"
#include "picture/PictureCompleteness.h"
#include "picture/PngPicture.h"
#include "picture/StbImage.h"

#include <algorithm>
#include <string_view>

namespace quil {

namespace {

std::optional<SourcePicture> DecodeBmpPicture(std::span<const std::uint8_t> bytes)
{
    // Tried first because it keeps the indices; a 24-bit bitmap, for one, has none and goes on to
    // stb for its colours.
    if (std::optional<SourcePicture> indexed = DecodeIndexedBmp(bytes)) return indexed;
    return DecodeWithStb(bytes);
}

struct PictureKind {
    std::string_view signature;
    bool (*holdsWhole)(std::span<const std::uint8_t>);
    std::optional<SourcePicture> (*decode)(std::span<const std::uint8_t>);
};

constexpr PictureKind kKinds[] = {
    {{"\x89PNG\r\n\x1a\n", 8}, HoldsWholePng, DecodePngPicture},
    {"GIF8", HoldsWholeGif, DecodeGifPicture},
    {"BM", HoldsWholeBmp, DecodeBmpPicture},
};

const PictureKind* KindOf(std::span<const std::uint8_t> bytes)
{
    // The size is compared first, so that std::equal never reads past the end of shorter or empty
    // data.
    for (const PictureKind& kind : kKinds)
        if (bytes.size() >= kind.signature.size() &&
            std::equal(kind.signature.begin(), kind.signature.end(), bytes.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            return &kind;
    return nullptr;
}

}  // namespace

std::optional<SourcePicture> DecodePicture(std::span<const std::uint8_t> bytes)
{
    const PictureKind* kind = KindOf(bytes);
    if (!kind || !kind->holdsWhole(bytes)) return std::nullopt;
    return kind->decode(bytes);
}

bool IsCutShortPicture(std::span<const std::uint8_t> bytes)
{
    const PictureKind* kind = KindOf(bytes);
    return kind && !kind->holdsWhole(bytes);
}

}  // namespace quil
