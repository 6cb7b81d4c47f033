#include "palette/GifColours.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A GIF with a global table of 2 colours, a comment, a graphic control
// extension naming index 1 transparent, and a first image with its own
// table of 4 colours; the image data are not needed.
Bytes GifWithLocalTable(bool transparent)
{
    Bytes bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, 9, 9, 9, 8, 8, 8};
    bytes.insert(bytes.end(), {0x21, 0xfe, 3, 'a', 'b', 'c', 0});
    bytes.insert(bytes.end(), {0x21, 0xf9, 4, static_cast<std::uint8_t>(transparent ? 1 : 0), 0, 0, 1, 0});
    bytes.insert(bytes.end(), {0x2c, 0, 0, 0, 0, 2, 0, 2, 0, 0x81});
    bytes.insert(bytes.end(), {10, 20, 30, 40, 50, 60, 10, 20, 30, 70, 80, 90});
    bytes.insert(bytes.end(), {2, 2, 0x4c, 0x01, 0, 0x3b});
    return bytes;
}

TEST(GifColoursTest, TheFirstImageUsesItsOwnTableAndTransparentIndex)
{
    const std::optional<GifColourTable> table = GifFirstImageColourTable(GifWithLocalTable(true));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->triples, (Bytes{10, 20, 30, 40, 50, 60, 10, 20, 30, 70, 80, 90}));
    EXPECT_EQ(table->transparentIndex, 1);
    EXPECT_FALSE(GifFirstImageColourTable(GifWithLocalTable(false))->transparentIndex);

    Bytes globalOnly = GifWithLocalTable(false);
    globalOnly[19 + 7 + 8 + 9] = 0;  // the image descriptor's packed field: no table of its own
    globalOnly.erase(globalOnly.begin() + 19 + 7 + 8 + 10, globalOnly.begin() + 19 + 7 + 8 + 22);
    EXPECT_EQ(GifFirstImageColourTable(globalOnly)->triples, (Bytes{9, 9, 9, 8, 8, 8}));

    const Bytes whole = GifWithLocalTable(true);
    for (std::size_t length = 0; length < 19 + 7 + 8 + 22; ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(GifFirstImageColourTable(cut)) << length;
    }
}

TEST(GifColoursTest, PixelsFindTheFirstEntryOfTheirColour)
{
    GifColourTable table{{10, 20, 30, 40, 50, 60, 10, 20, 30, 70, 80, 90}, 1};
    const std::uint32_t pixels[] = {0xff0a141e, 0xff46505a, 0x00000000, 0xff28323c, 0, 0};
    const auto indices = GifIndicesByColour(pixels, 2, 2, 3, table);
    ASSERT_TRUE(indices);
    EXPECT_EQ(*indices, (Bytes{0, 3, 1, 1}));

    table.transparentIndex.reset();
    EXPECT_FALSE(GifIndicesByColour(pixels, 2, 2, 3, table)) << "a transparent pixel without a transparent index";
    const std::uint32_t unknown[] = {0xff010203};
    EXPECT_FALSE(GifIndicesByColour(unknown, 1, 1, 1, table));
}

}  // namespace
}  // namespace quil
