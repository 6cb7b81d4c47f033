#include <gtest/gtest.h>

#include <random>

#include "PngTestSupport.h"
#include "png/PngError.h"

namespace quil::pngtest {
namespace {

struct Format {
    int colorType;
    int depth;
};

constexpr Format kFormats[] = {
    {0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1}, {3, 2},
    {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16},
};

int Channels(int colorType) {
    switch (colorType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

RawImage RandomImage(std::mt19937& random, Format format, std::uint32_t width, std::uint32_t height, int interlace) {
    RawImage image{width, height, format.depth, format.colorType, interlace, {}, {}, {}};
    const std::size_t rowBytes = (width * static_cast<std::size_t>(Channels(format.colorType) * format.depth) + 7) / 8;
    image.rows.resize(rowBytes * height);
    // Runs of equal bytes beside noise give every filter type something to predict.
    for (std::size_t i = 0; i < image.rows.size(); ++i)
        image.rows[i] = random() % 4 == 0 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>(i / 7);
    if (format.colorType == 3) {
        const std::size_t entries = std::size_t{1} << format.depth;
        for (std::size_t i = 0; i < entries * 3; ++i) image.palette.push_back(static_cast<std::uint8_t>(random()));
    }
    return image;
}

// Every colour type and depth, at sizes around the 8-pixel Adam7 block and
// the 4-byte bitmap row, with and without interlacing, written by libpng
// with all filter types enabled.
TEST(LibpngRoundTrip, EveryFormatAndSizeDrawsWhatLibpngDecodes) {
    std::mt19937 random(1234);
    const std::uint32_t sizes[][2] = {{1, 1}, {1, 9}, {2, 3}, {3, 1}, {4, 4}, {5, 5}, {7, 13}, {8, 8},
                                      {9, 2}, {13, 17}, {16, 1}, {33, 7}};
    for (const Format format : kFormats)
        for (const auto& size : sizes)
            for (int interlace : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "type " << format.colorType << " depth " << format.depth << " "
                                                  << size[0] << "x" << size[1] << " interlace " << interlace);
                const Bytes png = WriteWithLibpng(RandomImage(random, format, size[0], size[1], interlace));
                const Reference reference = DecodeOpaqueWithLibpng(png);
                ASSERT_TRUE(reference.ok);
                TileSetLoad load(static_cast<int>(size[0]), static_cast<int>(size[1]));
                load.Open(png);
                ASSERT_EQ(load.loader.ErrorNumber(), PngNoError);
                ExpectOpaquePixels(load.picture, reference);
            }
}

// Every width from 1 to 17 pixels, so that the last byte of a 1-, 2- or
// 4-bit row holds every possible number of pixels, and heights that give
// every Adam7 pass each shape it can take in the first two blocks.
TEST(LibpngRoundTrip, EveryPartialLastByteAndEveryAdam7PassShape) {
    std::mt19937 random(99);
    for (const Format format : kFormats)
        for (std::uint32_t width = 1; width <= 17; ++width)
            for (const std::uint32_t height : {1u, 2u, 3u, 5u, 8u, 9u, 12u})
                for (int interlace : {0, 1}) {
                    SCOPED_TRACE(::testing::Message() << "type " << format.colorType << " depth " << format.depth
                                                      << " " << width << "x" << height << " interlace " << interlace);
                    const Bytes png = WriteWithLibpng(RandomImage(random, format, width, height, interlace));
                    const Reference reference = DecodeOpaqueWithLibpng(png);
                    ASSERT_TRUE(reference.ok);
                    TileSetLoad load(static_cast<int>(width), static_cast<int>(height));
                    load.Open(png);
                    ASSERT_EQ(load.loader.ErrorNumber(), PngNoError);
                    ExpectOpaquePixels(load.picture, reference);
                }
}

// Drawn with its top-left corner off the picture and wider than it, so
// that every row is cut at both ends at a pixel inside a packed byte.
TEST(LibpngRoundTrip, ClippedRowsStartAndEndInsideAByte) {
    std::mt19937 random(5);
    constexpr std::uint32_t kWidth = 29, kHeight = 6;
    constexpr int kPictureWidth = 17, kPictureHeight = 4;
    for (const Format format : kFormats)
        for (const int x : {-1, -3, -5, -7})
            for (int interlace : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "type " << format.colorType << " depth " << format.depth
                                                  << " at " << x << " interlace " << interlace);
                const Bytes png = WriteWithLibpng(RandomImage(random, format, kWidth, kHeight, interlace));
                const Reference reference = DecodeOpaqueWithLibpng(png);
                ASSERT_TRUE(reference.ok);
                MemoryPicture picture(kPictureWidth, kPictureHeight);
                LoadPNG loader;
                loader.PicBox(&picture);
                loader.SetToBkgrnd(true, x, -1);
                loader.OpenPNGfromMemory(png);
                ASSERT_EQ(loader.ErrorNumber(), PngNoError);
                for (int py = 0; py < kPictureHeight; ++py)
                    for (int px = 0; px < kPictureWidth; ++px) {
                        const auto from = static_cast<std::size_t>(py + 1) * kWidth + static_cast<std::size_t>(px - x);
                        ASSERT_EQ(picture.pixel(px, py), reference.pixels[from] | 0xff000000u)
                            << "pixel " << px << "," << py;
                    }
            }
}

}  // namespace
}  // namespace quil::pngtest
