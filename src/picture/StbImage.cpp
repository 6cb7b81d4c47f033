/*
 * Builds stb_image privately into this file, for BMP and GIF from memory only, and packs its RGBA
 * bytes into 0xAARRGGBB words. The size is read from the header and bounded before the full
 * decode, so an oversized picture is turned down before its pixels are unpacked.
 */
#include "picture/StbImage.h"

#include "png/DecodeLimits.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

#include <climits>
#include <memory>

namespace quil {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<RgbaPicture> DecodeRgba(std::span<const std::uint8_t> bytes)
{
    // stb takes the length as an int, which a larger span would overflow.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    const int length = static_cast<int>(bytes.size());
    // The same bounds as the PNG loader's, before anything is decoded.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) ||
        !IsWithinDecodeLimits(width, height))
        return std::nullopt;
    // The closing 4 asks for RGBA whatever the file holds, which the four-byte step below relies
    // on.
    const std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
    if (!decoded) return std::nullopt;
    RgbaPicture picture{width, height, {}};
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    picture.pixels.resize(count);
    const stbi_uc* at = decoded.get();
    // Bytes 0x11, 0x22, 0x33, 0xFF in memory become 0xFF112233.
    for (std::size_t k = 0; k < count; ++k, at += 4)
        picture.pixels[k] = (std::uint32_t{at[3]} << 24) | (std::uint32_t{at[0]} << 16) | (std::uint32_t{at[1]} << 8) | at[2];
    return picture;
}

std::optional<SourcePicture> DecodeWithStb(std::span<const std::uint8_t> bytes)
{
    std::optional<RgbaPicture> rgba = DecodeRgba(bytes);
    if (!rgba) return std::nullopt;
    return SourcePicture{rgba->width, rgba->height, std::move(rgba->pixels), {}, {}};
}

}  // namespace quil
