#include "picture/PictureDecoding.h"

#include "picture/BmpIndices.h"
#include "picture/GifPicture.h"
#include "picture/PngPicture.h"
#include "picture/StbImage.h"

#include <algorithm>
#include <array>

namespace quil {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature)
{
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 4> kGifSignature = {'G', 'I', 'F', '8'};
constexpr std::array<std::uint8_t, 2> kBmpSignature = {'B', 'M'};

}  // namespace

std::optional<SourcePicture> DecodePicture(std::span<const std::uint8_t> bytes)
{
    if (StartsWith(bytes, kPngSignature)) return DecodePngPicture(bytes);
    if (StartsWith(bytes, kGifSignature)) return DecodeGifPicture(bytes);
    if (!StartsWith(bytes, kBmpSignature)) return std::nullopt;
    if (std::optional<SourcePicture> indexed = DecodeIndexedBmp(bytes)) return indexed;
    return DecodeWithStb(bytes);
}

}  // namespace quil
