#include "convert/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace quil {

namespace {

constexpr int kMostColours = 256;

struct PngImage {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    int colourType = PNG_COLOR_TYPE_PALETTE;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> rows;  // packed, without filter bytes
    std::size_t rowBytes = 0;
};

void CheckShape(int width, int height, std::size_t pixels)
{
    if (width <= 0 || height <= 0 || pixels != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("a PNG needs a positive size and one value for each of its pixels");
}

void CheckBitDepth(int bitDepth)
{
    if (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8)
        throw std::invalid_argument("a PNG of indices or grey levels has 1, 2, 4 or 8 bits a pixel");
}

// Values of bitDepth bits packed into bytes, the first in the highest bits.
PngImage Packed(int width, int height, std::span<const std::uint8_t> values, int bitDepth, int colourType)
{
    CheckShape(width, height, values.size());
    CheckBitDepth(bitDepth);
    const unsigned largest = (1u << bitDepth) - 1;
    if (std::any_of(values.begin(), values.end(), [largest](std::uint8_t v) { return v > largest; }))
        throw std::invalid_argument("a value does not fit the PNG's bit depth");
    PngImage image{width, height, bitDepth, colourType, {}, {}, (static_cast<std::size_t>(width) * bitDepth + 7) / 8};
    image.rows.assign(image.rowBytes * static_cast<std::size_t>(height), 0);
    const int perByte = 8 / bitDepth;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.rows.data() + image.rowBytes * static_cast<std::size_t>(y);
        const std::uint8_t* from = values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            row[x / perByte] |= static_cast<std::uint8_t>(from[x] << (8 - bitDepth * (1 + x % perByte)));
    }
    return image;
}

void AppendToFile(png_structp png, png_bytep data, png_size_t length)
{
    auto* file = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        file->insert(file->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void NoFlush(png_structp) {}

// Nothing libpng may warn of while writing concerns the user.
void NoWarning(png_structp, png_const_charp) {}

// libpng reports a failure by a jump back here, past no C++ object made
// after the jump's mark.
bool WriteWithLibpng(const PngImage& image, const std::vector<png_bytep>& rowPointers,
                     std::vector<std::uint8_t>& file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, NoWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, AppendToFile, NoFlush);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 image.bitDepth, image.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!image.palette.empty())
        png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
    png_set_rows(png, info, const_cast<png_bytepp>(rowPointers.data()));
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<std::uint8_t> Written(PngImage& image)
{
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rowPointers.size(); ++y) rowPointers[y] = image.rows.data() + image.rowBytes * y;
    std::vector<std::uint8_t> file;
    file.reserve(image.rows.size() / 2 + 1024);
    if (!WriteWithLibpng(image, rowPointers, file)) throw std::bad_alloc();
    return file;
}

std::vector<png_color> PaletteOf(std::span<const std::uint32_t> colours, int bitDepth)
{
    const std::size_t most = std::min<std::size_t>(kMostColours, std::size_t{1} << bitDepth);
    if (colours.empty()) throw std::invalid_argument("an indexed PNG needs at least one colour");
    std::vector<png_color> palette;
    for (const std::uint32_t c : colours.first(std::min(colours.size(), most)))
        palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    return palette;
}

}  // namespace

std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours, int bitDepth)
{
    PngImage image = Packed(width, height, indices, bitDepth, PNG_COLOR_TYPE_PALETTE);
    image.palette = PaletteOf(colours, bitDepth);
    return Written(image);
}

std::vector<std::uint8_t> EncodeIndexedPng(int width, int height, std::span<const std::uint8_t> indices,
                                           std::span<const std::uint32_t> colours)
{
    const std::size_t named = std::max<std::size_t>(
        std::min<std::size_t>(colours.size(), kMostColours),
        indices.empty() ? 1 : std::size_t{*std::max_element(indices.begin(), indices.end())} + 1);
    const int fewest = named <= 2 ? 1 : named <= 4 ? 2 : named <= 16 ? 4 : 8;
    return EncodeIndexedPng(width, height, indices, colours, fewest);
}

std::vector<std::uint8_t> EncodeGreyscalePng(int width, int height, std::span<const std::uint8_t> levels, int bitDepth)
{
    PngImage image = Packed(width, height, levels, bitDepth, PNG_COLOR_TYPE_GRAY);
    return Written(image);
}

std::vector<std::uint8_t> EncodeTruecolourPng(int width, int height, std::span<const std::uint32_t> pixels)
{
    CheckShape(width, height, pixels.size());
    PngImage image{width, height, 8, PNG_COLOR_TYPE_RGB, {}, {}, static_cast<std::size_t>(width) * 3};
    image.rows.reserve(pixels.size() * 3);
    for (const std::uint32_t c : pixels)
        image.rows.insert(image.rows.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                             static_cast<std::uint8_t>(c)});
    return Written(image);
}

std::vector<std::uint8_t> EncodePicturePng(int width, int height, std::span<const std::uint32_t> pixels)
{
    CheckShape(width, height, pixels.size());
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;
    indices.reserve(pixels.size());
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t colour = pixel & 0xffffffu;
        if (colours.empty() || colour != last) {
            const auto found = std::find(colours.begin(), colours.end(), colour);
            if (found == colours.end()) {
                if (colours.size() == kMostColours) return EncodeTruecolourPng(width, height, pixels);
                colours.push_back(colour);
            }
            last = colour;
            lastIndex = static_cast<std::uint8_t>(std::find(colours.begin(), colours.end(), colour) - colours.begin());
        }
        indices.push_back(lastIndex);
    }
    return EncodeIndexedPng(width, height, indices, colours);
}

}  // namespace quil
