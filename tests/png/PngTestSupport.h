#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"

namespace quil::pngtest {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string& path);
std::string SuitePath(const std::string& name);
std::vector<std::string> SuiteFiles();

// A PNG file assembled chunk by chunk; CRCs are real.
class PngBuilder {
public:
    PngBuilder();
    PngBuilder& Chunk(const std::string& type, const Bytes& data);
    PngBuilder& Header(std::uint32_t width, std::uint32_t height, int depth, int colorType, int interlace = 0);
    // zlib-compresses already filtered rows into one IDAT chunk.
    PngBuilder& ImageData(const Bytes& filteredRows);
    PngBuilder& End();
    Bytes bytes;
};

Bytes Be16(std::uint32_t v);
Bytes Be32(std::uint32_t v);
Bytes Concat(std::initializer_list<Bytes> parts);
Bytes Ascii(const std::string& text);

// Writes an image with libpng: rows of packed samples as libpng takes them.
struct RawImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 8;
    int colorType = 0;
    int interlace = 0;
    Bytes rows;     // height rows of packed samples
    Bytes palette;  // RGB triples for colour type 3
    Bytes trns;     // raw tRNS chunk data
};
Bytes WriteWithLibpng(const RawImage& image);

// libpng's decode as 0xffRRGGBB / 0xAARRGGBB words, top row first.
struct Reference {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;
    bool ok = false;
};
// Colours only: 16-bit samples cut to their high byte, alpha and tRNS ignored.
Reference DecodeOpaqueWithLibpng(const Bytes& png);
// RGBA with tRNS expanded to alpha (16-bit keys compared at 16 bits), then
// cut to 8 bits.
Reference DecodeRgbaWithLibpng(const Bytes& png);

// Fails at the first pixel of `picture` that is not the opaque reference's.
void ExpectOpaquePixels(const MemoryPicture& picture, const Reference& reference);

// Loads the way the tile set loader does: the picture is PicBox and
// BackgroundPicture, SetToBkgrnd(True, 0, 0), both flags off.
struct TileSetLoad {
    explicit TileSetLoad(int width, int height) : picture(width, height) {}
    void Open(const Bytes& png);
    MemoryPicture picture;
    LoadPNG loader;
};

// (img x A + bg x (255 - A) + 255) \ 256 per channel of 0xAARRGGBB over 0xffRRGGBB.
std::uint32_t Blend(std::uint32_t rgba, std::uint32_t background);

}  // namespace quil::pngtest
