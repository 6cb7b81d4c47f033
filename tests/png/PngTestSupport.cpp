/*
 * Shared helpers for the PNG tests: they read suite files, assemble PNGs chunk by chunk, and use
 * libpng as the reference for writing and decoding. A test usually gets file bytes from ReadFile,
 * PngBuilder or WriteWithLibpng, decodes them to a Reference, loads the same bytes through
 * TileSetLoad and compares the pictures. Pixels are 32-bit values with alpha in the top byte, then
 * red, green and blue.
 */
#include "PngTestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quil::pngtest {

// A file that cannot be opened gives an empty result rather than an error, so callers that care
// must check for that.
Bytes ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string SuitePath(const std::string& name) {
    return std::string(QUIL_PNGSUITE_DIR) + "/" + name;
}

std::vector<std::string> SuiteFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QUIL_PNGSUITE_DIR))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the tests visit the files in the same order on
    // each run.
    std::sort(names.begin(), names.end());
    return names;
}

Bytes Be16(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

Bytes Be32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Ascii(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

PngBuilder::PngBuilder() : bytes{137, 80, 78, 71, 13, 10, 26, 10} {}

// The length field counts the data alone, while the CRC covers type and data. An IEND chunk
// therefore has length 0 and a CRC over its four type bytes. The type should be four characters,
// as nothing here checks it.
PngBuilder& PngBuilder::Chunk(const std::string& type, const Bytes& data) {
    const Bytes typeAndData = Concat({Ascii(type), data});
    const auto crc = static_cast<std::uint32_t>(crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())));
    bytes = Concat({bytes, Be32(static_cast<std::uint32_t>(data.size())), typeAndData, Be32(crc)});
    return *this;
}

PngBuilder& PngBuilder::Header(std::uint32_t width, std::uint32_t height, int depth, int colorType, int interlace) {
    return Chunk("IHDR", Concat({Be32(width), Be32(height),
                                 Bytes{static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colorType), 0, 0,
                                       static_cast<std::uint8_t>(interlace)}}));
}

// The rows must already start with their filter bytes, since none are added here: a 2x2 image of
// 8-bit grey is 6 bytes, not 4.
PngBuilder& PngBuilder::ImageData(const Bytes& filteredRows) {
    uLongf length = compressBound(static_cast<uLong>(filteredRows.size()));
    Bytes compressed(length);
    compress2(compressed.data(), &length, filteredRows.data(), static_cast<uLong>(filteredRows.size()), 9);
    // compressBound gave an upper limit and compress2 replaced it with the real size, so the
    // unused tail is cut off before it can end up in the chunk.
    compressed.resize(length);
    return Chunk("IDAT", compressed);
}

PngBuilder& PngBuilder::End() {
    return Chunk("IEND", {});
}

namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

struct ReadCursor {
    const Bytes* bytes;
    std::size_t position;
};

void ReadFromVector(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // Reading past the end must not return, as libpng expects the full length; png_error jumps
    // back to the setjmp in Decode.
    if (cursor->position + length > cursor->bytes->size()) png_error(png, "read past end");
    std::memcpy(data, cursor->bytes->data() + cursor->position, length);
    cursor->position += length;
}

// Serves as the warning callback only. Errors still go to libpng's default handler, which jumps to
// the setjmp point.
void Silent(png_structp, png_const_charp) {}

// Turns any colour type and depth into four bytes per pixel, then packs those into 32-bit values.
// With withAlpha the file's transparency is kept; without it the alpha is stripped and the colours
// stay unblended. The result's ok is set at the very end, after all rows have been read.
Reference Decode(const Bytes& png, bool withAlpha) {
    Reference result;
    png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Silent);
    png_infop info = png_create_info_struct(read);
    ReadCursor cursor{&png, 0};
    std::vector<png_bytep> rowPointers;
    Bytes rows;
    // libpng errors land here. The vectors are declared above this point so that a jump does not
    // skip their destructors, and a fresh Reference is returned because result may be half filled.
    if (setjmp(png_jmpbuf(read))) {
        png_destroy_read_struct(&read, &info, nullptr);
        return Reference{};
    }
    png_set_read_fn(read, &cursor, ReadFromVector);
    // Chunks with a wrong CRC are used without complaint, so a suite file whose checksum alone is
    // damaged still gives reference pixels.
    png_set_crc_action(read, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(read, info);
    const png_byte colorType = png_get_color_type(read, info);
    png_set_palette_to_rgb(read);
    png_set_expand_gray_1_2_4_to_8(read);
    if (withAlpha)
        png_set_tRNS_to_alpha(read);
    else
        png_set_strip_alpha(read);
    png_set_strip_16(read);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(read);
    // Adds an alpha of 255 where a pixel has none and leaves an existing alpha channel as it is.
    // Either way a pixel comes to four bytes, which the row size check below insists on.
    png_set_add_alpha(read, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(read);
    png_read_update_info(read, info);
    result.width = png_get_image_width(read, info);
    result.height = png_get_image_height(read, info);
    const std::size_t rowBytes = png_get_rowbytes(read, info);
    if (rowBytes != result.width * 4) png_error(read, "unexpected row format");
    rows.resize(rowBytes * result.height);
    for (std::uint32_t y = 0; y < result.height; ++y) rowPointers.push_back(rows.data() + y * rowBytes);
    png_read_image(read, rowPointers.data());
    png_destroy_read_struct(&read, &info, nullptr);
    // Reorders libpng's R, G, B, A bytes: 10 20 30 ff in hex becomes 0xff102030.
    for (std::size_t i = 0; i < rows.size(); i += 4)
        result.pixels.push_back((std::uint32_t{rows[i + 3]} << 24) | (std::uint32_t{rows[i]} << 16) |
                                (std::uint32_t{rows[i + 1]} << 8) | rows[i + 2]);
    result.ok = true;
    return result;
}

}  // namespace

// Takes unfiltered, full rows in top-to-bottom order, even for interlaced output, and leaves
// filtering and the split into passes to libpng. The height must not be zero, because the row size
// is found by dividing by it. A libpng error frees the write structures and comes out as an
// exception.
Bytes WriteWithLibpng(const RawImage& image) {
    Bytes out;
    png_structp write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(write);
    if (setjmp(png_jmpbuf(write))) {
        png_destroy_write_struct(&write, &info);
        throw std::runtime_error("libpng could not write the image");
    }
    png_set_write_fn(write, &out, WriteToVector, Flush);
    png_set_IHDR(write, info, image.width, image.height, image.depth, image.colorType,
                 image.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!image.palette.empty()) {
        std::vector<png_color> colours;
        for (std::size_t i = 0; i + 2 < image.palette.size(); i += 3)
            colours.push_back({image.palette[i], image.palette[i + 1], image.palette[i + 2]});
        png_set_PLTE(write, info, colours.data(), static_cast<int>(colours.size()));
    }
    png_set_filter(write, 0, PNG_ALL_FILTERS);
    png_write_info(write, info);
    // The chunk has to go between png_write_info, which writes the palette, and the image data,
    // because PNG requires tRNS after PLTE and before IDAT.
    if (!image.trns.empty()) {
        // Written as a raw chunk so that any key, in range or not, reaches the file.
        png_write_chunk(write, reinterpret_cast<png_const_bytep>("tRNS"), image.trns.data(), image.trns.size());
    }
    const std::size_t rowBytes = image.rows.size() / image.height;
    std::vector<png_bytep> rowPointers;
    // png_write_image takes pointers to non-const rows, so it gets a copy and the caller's image
    // stays const.
    Bytes rows = image.rows;
    for (std::uint32_t y = 0; y < image.height; ++y) rowPointers.push_back(rows.data() + y * rowBytes);
    png_set_interlace_handling(write);
    png_write_image(write, rowPointers.data());
    png_write_end(write, nullptr);
    png_destroy_write_struct(&write, &info);
    return out;
}

Reference DecodeOpaqueWithLibpng(const Bytes& png) {
    return Decode(png, false);
}

Reference DecodeRgbaWithLibpng(const Bytes& png) {
    return Decode(png, true);
}

// The alpha of the reference is overridden, so only its colours count, while the picture itself
// must be fully opaque. A failed ASSERT leaves this function but not the test that called it.
void ExpectOpaquePixels(const MemoryPicture& picture, const Reference& reference) {
    ASSERT_EQ(picture.pixels().size(), reference.pixels.size());
    for (std::size_t i = 0; i < reference.pixels.size(); ++i)
        ASSERT_EQ(picture.pixels()[i], reference.pixels[i] | 0xff000000u) << "pixel " << i;
}

// The settings come first because OpenPNGfromMemory does the loading. The one picture is both
// target and background, and alpha and transparency are switched off, which is why results are
// compared with the opaque reference.
void TileSetLoad::Open(const Bytes& png) {
    loader.PicBox(&picture);
    loader.SetToBkgrnd(true, 0, 0);
    loader.BackgroundPicture(&picture);
    loader.SetAlpha(false);
    loader.SetTrans(false);
    loader.OpenPNGfromMemory(png);
}

// Blends one colour channel at a time and always returns an opaque pixel. For image 200, alpha 128
// and background 100 the sum is 25600 + 12700 + 255 = 38555, and shifting by 8 gives 150.
std::uint32_t Blend(std::uint32_t rgba, std::uint32_t background) {
    const std::uint32_t alpha = rgba >> 24;
    if (alpha == 255) return rgba | 0xff000000u;
    if (alpha == 0) return background | 0xff000000u;
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t image = (rgba >> shift) & 0xff;
        const std::uint32_t back = (background >> shift) & 0xff;
        // Adding 255 makes up for dividing by 256 instead of 255: with both colours at 255 the sum
        // is 65280, which shifts to 255, where 65025 alone would give 254. It is also the largest
        // sum possible, so no channel spills into the next.
        out |= ((image * alpha + back * (255 - alpha) + 255) >> 8) << shift;
    }
    return out;
}

}  // namespace quil::pngtest
