/*
 * Checks the palette indices that LoadPNG hands to a PaletteIndexSink against the samples libpng
 * reads from the same file. The loader draws into a picture while a recording sink keeps what it
 * was given, so a test can compare indices, palette, call count and drawn pixels. For grey images
 * the palette is checked through the drawing, because such files need not carry one of their own.
 */
#include "PngTestSupport.h"

#include "png/PaletteIndexSink.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>

namespace quil::pngtest {
namespace {

struct RecordingSink : PaletteIndexSink {
    // The indices arrive as an rvalue and are moved into the record, while the palette is a view
    // of memory owned elsewhere and has to be copied to outlive the call. Counting the calls lets
    // a test tell a single delivery from none or several.
    void TakeIndices(std::int32_t w, std::int32_t h, std::vector<std::uint8_t>&& taken,
                     std::span<const std::uint8_t> triples) override
    {
        ++calls;
        width = w;
        height = h;
        indices = std::move(taken);
        palette.assign(triples.begin(), triples.end());
    }
    int calls = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Bytes indices;
    Bytes palette;
};

struct LibpngIndices {
    Bytes indices;
    Bytes palette;
};

// Read position for the libpng callback, which moves it on by the length of each request, so it
// must stay alive until the last read.
struct MemoryReader {
    const Bytes* bytes;
    std::size_t at;
};

// libpng's own indices: packed samples widened to one byte, interlacing undone.
LibpngIndices ReadIndicesWithLibpng(const Bytes& file)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{&file, 0};
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, png_size_t length) {
        auto* r = static_cast<MemoryReader*>(png_get_io_ptr(p));
        std::memcpy(out, r->bytes->data() + r->at, length);
        r->at += length;
    });
    png_read_info(png, info);
    // Packing gives each sample a byte of its own without scaling it, so a 4-bit sample of 9 stays
    // 9 and is still an index. It has to be requested before png_read_update_info, which settles
    // the row layout; the buffer below counts on one byte per pixel.
    png_set_packing(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    LibpngIndices result;
    result.indices.resize(static_cast<std::size_t>(width) * height);
    std::vector<png_bytep> rows(height);
    // The row pointers lead straight into the result, so png_read_image fills it in place, and on
    // interlaced files its later passes add to rows that earlier passes began.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = result.indices.data() + static_cast<std::size_t>(y) * width;
    png_read_image(png, rows.data());
    png_colorp colours = nullptr;
    int count = 0;
    // Without a PLTE chunk this call leaves count at 0, so a grey file gives an empty palette
    // here.
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i) result.palette.insert(result.palette.end(), {colours[i].red, colours[i].green, colours[i].blue});
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

// Everything is set on the loader before OpenPNGfromMemory, which does the loading and calls the
// sink. The picture serves as both target and background, and it belongs to the caller, who can
// inspect the drawing afterwards. The sink is returned by value with the data it recorded.
RecordingSink LoadWithSink(const Bytes& file, MemoryPicture& picture)
{
    RecordingSink sink;
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.SetToBkgrnd(true, 0, 0);
    loader.BackgroundPicture(&picture);
    loader.IndexSink(&sink);
    loader.OpenPNGfromMemory(file);
    EXPECT_EQ(loader.ErrorNumber(), 0);
    return sink;
}

// Every palette image of PngSuite, plain and interlaced, of 1, 2, 4 and 8 bits.
TEST(PaletteIndexSinkTest, PaletteImagesHandOutTheIndicesLibpngReads)
{
    for (const char* name : {"basn3p01", "basn3p02", "basn3p04", "basn3p08", "basi3p01", "basi3p02", "basi3p04",
                             "basi3p08", "s01n3p01", "s03i3p01", "s05n3p02", "s07i3p02", "s35n3p04", "s39i3p04",
                             "tbbn3p08", "tp1n3p08"}) {
        SCOPED_TRACE(name);
        const Bytes file = ReadFile(SuitePath(std::string(name) + ".png"));
        ASSERT_FALSE(file.empty());
        const LibpngIndices expected = ReadIndicesWithLibpng(file);
        MemoryPicture picture(64, 64);
        const RecordingSink sink = LoadWithSink(file, picture);
        EXPECT_EQ(sink.calls, 1);
        EXPECT_EQ(sink.indices, expected.indices);
        EXPECT_EQ(sink.palette, expected.palette);
        EXPECT_EQ(static_cast<std::size_t>(sink.width) * sink.height, expected.indices.size());
    }
}

// Grey levels of 1 to 8 bits are the indices, as libpng reads the samples,
// and each index's colour is the grey the loader draws for it.
TEST(PaletteIndexSinkTest, GreyImagesOfUpToEightBitsHandOutTheirLevels)
{
    for (const char* name : {"basn0g01", "basn0g02", "basn0g04", "basn0g08", "basi0g01", "basi0g02", "basi0g04",
                             "basi0g08", "f00n0g08", "f01n0g08", "f02n0g08", "f03n0g08", "f04n0g08", "tp0n0g08"}) {
        SCOPED_TRACE(name);
        const Bytes file = ReadFile(SuitePath(std::string(name) + ".png"));
        ASSERT_FALSE(file.empty());
        const LibpngIndices expected = ReadIndicesWithLibpng(file);
        MemoryPicture picture(64, 64);
        const RecordingSink sink = LoadWithSink(file, picture);
        ASSERT_EQ(sink.calls, 1);
        EXPECT_EQ(sink.indices, expected.indices);
        // Byte 24 is the IHDR bit depth: 8 signature bytes, 4 of length, 4 of type, 4 of width and
        // 4 of height come before it.
        const int depth = file[24];
        // One triple per possible level: at depth 4 that is 3 << 4 = 48 bytes, or 16 greys.
        ASSERT_EQ(sink.palette.size(), std::size_t{3} << depth);
        for (std::size_t i = 0; i < sink.indices.size(); ++i) {
            // The indices are packed at the image's width but the picture is 64 pixels wide, so
            // the position has to be converted. In a 32-pixel-wide image, index 40 is x 8, y 1,
            // which is picture pixel 72. The comparison masks off the top byte, since the palette
            // holds no alpha.
            const std::size_t x = i % static_cast<std::size_t>(sink.width);
            const std::size_t y = i / static_cast<std::size_t>(sink.width);
            const std::uint8_t* grey = sink.palette.data() + 3 * sink.indices[i];
            ASSERT_EQ(picture.pixels()[y * 64 + x] & 0xffffffu,
                      (std::uint32_t{grey[0]} << 16) | (std::uint32_t{grey[1]} << 8) | grey[2])
                << x << "," << y;
        }
    }
}

// The sink changes nothing the loader draws, and hears nothing of other
// colour types, nor of 16-bit grey.
TEST(PaletteIndexSinkTest, TheSinkLeavesTheDrawingAloneAndIgnoresOtherImages)
{
    for (const char* name : {"basn3p04", "basn0g04", "basn0g16", "basn2c08", "basi6a08"}) {
        SCOPED_TRACE(name);
        const Bytes file = ReadFile(SuitePath(std::string(name) + ".png"));
        MemoryPicture withSink(32, 32);
        const RecordingSink sink = LoadWithSink(file, withSink);
        MemoryPicture without(32, 32);
        LoadPNG loader;
        loader.PicBox(&without);
        loader.SetToBkgrnd(true, 0, 0);
        loader.BackgroundPicture(&without);
        loader.OpenPNGfromMemory(file);
        // Comparing whole pictures also covers pixels outside the image, which the sink must not
        // affect either.
        EXPECT_EQ(withSink.pixels(), without.pixels());
        EXPECT_EQ(sink.calls, std::string(name) == "basn3p04" || std::string(name) == "basn0g04" ? 1 : 0);
    }
}

}  // namespace
}  // namespace quil::pngtest
