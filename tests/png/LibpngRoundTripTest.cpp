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

}  // namespace
}  // namespace quil::pngtest
