/*
 * Decodes small PNG files, one written by libpng and the others built chunk by chunk, and checks
 * the drawn pixels, the error number and whether the picture was touched at all. PngBuilder chains
 * the chunks in file order; ImageData takes the rows before compression, so each row, or each row
 * of an Adam7 pass, starts with its filter byte. The functions for sizes, bit expansion and limits
 * are also called directly.
 */
#include <gtest/gtest.h>

#include "DeflateWriter.h"
#include "PngTestSupport.h"
#include "png/DecodeLimits.h"
#include "png/PngError.h"
#include "png/PngGeometry.h"
#include "png/Scanlines.h"

namespace quil::pngtest {
namespace {

using namespace std::string_literals;

std::vector<std::uint32_t> Greys(std::initializer_list<std::uint8_t> levels) {
    std::vector<std::uint32_t> out;
    for (std::uint8_t g : levels) out.push_back(0xff000000u | g * 0x010101u);
    return out;
}

// Filter types end at 4. The row with type 7 is kept as it stands and the load goes on, so Up
// gives 10 + 1 = 11 below it.
TEST(DecodeEdgeCases, InvalidFilterTypeLeavesTheRowAndTheNextRowBuildsOnIt) {
    // Row 0: filter 7 on 10 20 30; row 1: Up adds 1 2 3.
    const Bytes filtered = {7, 10, 20, 30, 2, 1, 2, 3};
    TileSetLoad load(3, 2);
    load.Open(PngBuilder().Header(3, 2, 8, 0).ImageData(filtered).End().bytes);
    EXPECT_EQ(load.picture.pixels(), Greys({10, 20, 30, 11, 22, 33}));
}

TEST(DecodeEdgeCases, FirstRowAndLeftEdgeFiltersUseZero) {
    // Sub, Average and Paeth on a first row of two 16-bit grey pixels (step 2).
    struct Case {
        std::uint8_t filter;
        Bytes row;
    };
    // Each second pixel comes to 0x50 from the 0x40 two bytes back: Sub adds 0x10 to it, Average
    // adds 0x30 to (0x40 + 0) / 2 = 0x20, and Paeth picks the left value since the row above
    // counts as zero.
    const Case cases[] = {{1, {0x40, 1, 0x10, 1}}, {3, {0x40, 1, 0x30, 1}}, {4, {0x40, 1, 0x10, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.filter));
        TileSetLoad load(2, 1);
        load.Open(PngBuilder().Header(2, 1, 16, 0).ImageData(Concat({Bytes{c.filter}, c.row})).End().bytes);
        EXPECT_EQ(load.picture.pixels(), Greys({0x40, 0x50}));
    }
}

TEST(DecodeEdgeCases, AdamSevenPassSizes) {
    struct Case {
        std::int32_t width, height, depth;
        std::int64_t expectedSize;
    };
    // A pass row costs one filter byte plus its pixels rounded up to whole bytes; an empty pass
    // costs nothing. At width 4, pass 1 has column 0, pass 4 column 2 and pass 6 columns 1 and 3:
    // 2 + 2 + 3.
    const Case cases[] = {
        {1, 1, 8, 2},                            // pass 1 only
        {4, 1, 8, 2 + 2 + 3},                    // pass 2 (column 4) empty
        {5, 1, 8, 2 + 2 + 2 + 3},                // one pixel in pass 2
        {8, 8, 1, 2 + 2 + 2 + 4 + 4 + 8 + 8},    // 3.75 bytes per row
    };
    for (const Case& c : cases) {
        const PngHeader header{c.width, c.height, c.depth, 0, 0, 0, 1};
        EXPECT_EQ(FilteredDataSize(header), c.expectedSize) << c.width << "x" << c.height;
    }
    for (std::int64_t r = 0; r < 8; ++r) {
        const std::int64_t c = 3, height = 8 * c + r;
        // Rows per pass for a height of 8c + r, from each pass's first row and step. Height 29 (r
        // = 5) gives 4, 4, 4, 8, 7, 15, 14: pass 3, for one, takes rows 4, 12, 20 and 28.
        const std::int64_t rows[7] = {c + (r > 0),         c + (r > 0),     c + (r > 4),    2 * c + (r > 0) + (r > 4),
                                      2 * c + (r > 2) + (r == 7), 4 * c + (r + 1) / 2, 4 * c + r / 2};
        for (int p = 0; p < 7; ++p) EXPECT_EQ(PassRows(height, kAdam7Passes[p]), rows[p]) << "pass " << p + 1;
    }
    EXPECT_EQ(PassRowBytes(3, 1, kAdam7Passes[6].columns), 1);
}

TEST(DecodeEdgeCases, TwoBitGreyAdamSevenFiveWide) {
    // 5x1: pass 1 pixel 0, pass 2 pixel 4, pass 4 pixel 2, pass 6 pixels 1 and 3.
    const Bytes filtered = {0, 0x00, 0, 0x40, 0, 0x80, 0, 0xf0};
    TileSetLoad load(5, 1);
    load.Open(PngBuilder().Header(5, 1, 2, 0, 1).ImageData(filtered).End().bytes);
    EXPECT_EQ(load.loader.ErrorNumber(), PngNoError);
    // The 2-bit values are multiplied by 85 to reach 255. 0x40 starts with 01, so pixel 4 is 85,
    // and 0xf0 holds 11 twice, for pixels 1 and 3.
    EXPECT_EQ(load.picture.pixels(), Greys({0, 255, 170, 255, 85}));
}

TEST(DecodeEdgeCases, SubBytePixelsExpandFromTheHighBits) {
    const std::uint8_t row[] = {0b10110100, 0b01100000};
    struct Case {
        int depth;
        std::size_t count;
        std::vector<std::uint8_t> expected;
    };
    // The values come out unscaled: at depth 2 the first byte splits into 2, 3, 1, 0. Each count
    // ends inside the second byte, whose remaining bits are ignored.
    const Case cases[] = {{1, 10, {1, 0, 1, 1, 0, 1, 0, 0, 0, 1}}, {2, 5, {2, 3, 1, 0, 1}}, {4, 3, {11, 4, 6}}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out(c.count);
        ExpandSubBytePixels(row, c.depth, c.count, out.data());
        EXPECT_EQ(out, c.expected) << "depth " << c.depth;
    }
}

TEST(DecodeEdgeCases, PaletteIndicesBeyondThePaletteShowBlack) {
    for (int interlace : {0, 1}) {
        TileSetLoad load(2, 1);
        // Interlaced, the two pixels fall into passes 1 and 6, so each has a filter byte of its
        // own; plain, one filter byte serves both.
        load.Open(PngBuilder()
                      .Header(2, 1, 8, 3, interlace)
                      .Chunk("PLTE", Bytes{1, 2, 3, 4, 5, 6})
                      .ImageData(interlace ? Bytes{0, 1, 0, 200} : Bytes{0, 1, 200})
                      .End()
                      .bytes);
        EXPECT_EQ(load.picture.pixels(), (std::vector<std::uint32_t>{0xff040506u, 0xff000000u}));
    }
}

TEST(DecodeEdgeCases, OneBitPaletteUsesItsEntriesWhateverTheirNumber) {
    struct Case {
        Bytes palette;
        std::uint32_t zero, one;
    };
    // The two pixels use indices 0 and 1: with a single entry the second is black, and a third
    // entry is out of reach.
    const Case cases[] = {{{9, 8, 7}, 0xff090807u, 0xff000000u},
                          {{9, 8, 7, 1, 2, 3}, 0xff090807u, 0xff010203u},
                          {{9, 8, 7, 1, 2, 3, 4, 5, 6}, 0xff090807u, 0xff010203u}};
    for (const Case& c : cases) {
        TileSetLoad load(2, 1);
        load.Open(PngBuilder().Header(2, 1, 1, 3).Chunk("PLTE", c.palette).ImageData({0, 0b01000000}).End().bytes);
        EXPECT_EQ(load.picture.pixels(), (std::vector<std::uint32_t>{c.zero, c.one}));
    }
}

TEST(DecodeEdgeCases, FourBitPaletteUsesOnlyItsFirstSixteenEntries) {
    Bytes palette;
    for (int i = 0; i < 20; ++i) palette = Concat({palette, Bytes{std::uint8_t(i), std::uint8_t(i), 0}});
    TileSetLoad load(1, 1);
    load.Open(PngBuilder().Header(1, 1, 4, 3).Chunk("PLTE", palette).ImageData({0, 0xf0}).End().bytes);
    EXPECT_EQ(load.picture.pixel(0, 0), 0xff0f0f00u);
}

TEST(DecodeEdgeCases, HeadersOutsideTheStandardAreRefusedWithoutDrawing) {
    struct Case {
        const char* what;
        std::uint32_t width, height;
        std::uint8_t depth, colorType, compression, interlace;
    };
    // The size cases from 40000 on are refused for their size alone. At the largest, 8 bytes for
    // each of about 2^62 pixels come to 2^65, more than a 64-bit integer holds, so the refusal
    // must not rest on that product.
    const Case cases[] = {
        {"colour type 1", 1, 1, 8, 1, 0, 0},    {"colour type 5", 1, 1, 8, 5, 0, 0},
        {"colour type 7", 1, 1, 8, 7, 0, 0},    {"rgb at 4 bits", 1, 1, 4, 2, 0, 0},
        {"palette at 16 bits", 1, 1, 16, 3, 0, 0}, {"grey at 3 bits", 1, 1, 3, 0, 0, 0},
        {"grey alpha at 2 bits", 1, 1, 2, 4, 0, 0}, {"compression 1", 1, 1, 8, 0, 1, 0},
        {"interlace 2", 1, 1, 8, 0, 0, 2},      {"zero width", 0, 1, 8, 0, 0, 0},
        {"zero height", 1, 0, 8, 0, 0, 0},      {"negative width", 0x80000000u, 1, 8, 0, 0, 0},
        {"too wide", 40000, 1, 8, 0, 0, 0},     {"too many pixels", 16384, 16384, 8, 0, 0, 0},
        {"largest interlaced", 0x7fffffff, 0x7fffffff, 16, 6, 0, 1},
        {"largest plain", 0x7fffffff, 0x7fffffff, 16, 6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TileSetLoad load(1, 1);
        // IHDR is written as a raw chunk to set the compression byte as well. For the 1 by 1 cases
        // 64 zero bytes are ample data, so the header alone causes the refusal.
        load.Open(PngBuilder()
                      .Chunk("IHDR", Concat({Be32(c.width), Be32(c.height),
                                             Bytes{c.depth, c.colorType, c.compression, 0, c.interlace}}))
                      .ImageData(Bytes(64, 0))
                      .End()
                      .bytes);
        EXPECT_EQ(load.loader.ErrorNumber(), PngUndecodable);
        EXPECT_EQ(load.picture.commitCount(), 0);
        EXPECT_EQ(load.picture.clearCount(), 0);
    }
}

TEST(DecodeEdgeCases, DataShortOfTheRowsOrStillCompressedDrawNothing) {
    const Bytes good = {0, 1, 2, 3, 0, 4, 5, 6};
    const Bytes shortByOne(good.begin(), good.end() - 1);
    // A repeat code first is a broken code: the inflater keeps the compressed
    // bytes, which are far more than the rows need.
    test::DeflateWriter brokenCode;
    brokenCode.blockHeader(true, 2);
    brokenCode.dynamicHeader(257, 1, {{16, 0}});
    // The zlib header comes first. The zeros behind make the chunk longer than the 8 bytes the
    // rows need, so its length does not give the failure away.
    const Bytes stillCompressed = Concat({Bytes{0x78, 0x9c}, brokenCode.finish(), Bytes(64, 0)});
    struct Case {
        const char* what;
        Bytes png;
    };
    const Case cases[] = {
        {"one byte short", PngBuilder().Header(3, 2, 8, 0).ImageData(shortByOne).End().bytes},
        {"not deflate at all", PngBuilder().Header(3, 2, 8, 0).Chunk("IDAT", Bytes{0x78, 0x9c, 0xff, 0xff}).End().bytes},
        {"a single byte", PngBuilder().Header(3, 2, 8, 0).Chunk("IDAT", Bytes{0x78}).End().bytes},
        {"a broken code", PngBuilder().Header(3, 2, 8, 0).Chunk("IDAT", stillCompressed).End().bytes},
        // A tiny stream cannot inflate to 64 MiB: refused before anything is allocated.
        {"huge claimed size", PngBuilder().Header(8192, 8192, 8, 0).ImageData(Bytes(10, 0)).End().bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TileSetLoad load(3, 2);
        load.Open(c.png);
        EXPECT_EQ(load.loader.ErrorNumber(), PngUndecodable);
        EXPECT_EQ(load.picture.commitCount(), 0);
    }
    // This is 8192 rows of 8192 pixels and a filter byte each. Deflate expands at most about 1032
    // times, so 8 bytes reach some 8 KB.
    EXPECT_FALSE(CanInflateTo(8, std::int64_t{8192} * 8193));

    // The same broken code in a text chunk before the image does not spoil it.
    TileSetLoad load(3, 2);
    // The s suffix keeps both NULs at the chunk's start: the end of the keyword K and compression
    // method 0.
    load.Open(PngBuilder()
                  .Header(3, 2, 8, 0)
                  .Chunk("zTXt", Concat({Ascii("K\0\0"s), stillCompressed}))
                  .ImageData(good)
                  .End()
                  .bytes);
    EXPECT_EQ(load.loader.ErrorNumber(), PngNoError);
    EXPECT_EQ(load.picture.pixels(), Greys({1, 2, 3, 4, 5, 6}));
}

// Passes 1 and 2 have one pixel per row here, yet each such row takes a filter byte and a data
// byte. The filtered data come to 30 bytes per 8 rows, 240 in all, against 128 without
// interlacing.
TEST(DecodeEdgeCases, NarrowOneBitAdamSevenImagesDecode) {
    RawImage image{8, 64, 1, 0, 1, {}, {}, {}};
    for (int y = 0; y < 64; ++y) image.rows.push_back(static_cast<std::uint8_t>(y * 37));
    const Bytes png = WriteWithLibpng(image);
    const Reference reference = DecodeOpaqueWithLibpng(png);
    TileSetLoad load(8, 64);
    load.Open(png);
    EXPECT_EQ(load.loader.ErrorNumber(), PngNoError);
    EXPECT_EQ(load.picture.pixels(), reference.pixels);
}

TEST(DecodeEdgeCases, SixteenBitSamplesShowTheirHighByte) {
    TileSetLoad load(1, 1);
    load.Open(PngBuilder().Header(1, 1, 16, 0).ImageData({0, 0x12, 0x34}).End().bytes);
    EXPECT_EQ(load.picture.pixel(0, 0), 0xff121212u);
}

TEST(DecodeEdgeCases, AlphaIsIgnoredWhenNotAskedFor) {
    TileSetLoad load(1, 1);
    // The alpha is 0, yet the colour is drawn opaque, while HaveAlpha still reports the channel.
    load.Open(PngBuilder().Header(1, 1, 8, 6).ImageData({0, 10, 20, 30, 0}).End().bytes);
    EXPECT_TRUE(load.loader.HaveAlpha());
    EXPECT_EQ(load.picture.pixel(0, 0), 0xff0a141eu);
}

}  // namespace
}  // namespace quil::pngtest
