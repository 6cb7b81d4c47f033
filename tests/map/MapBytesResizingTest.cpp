#include "map/MapBytesResizing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quil {
namespace {

// A width x height map whose entry k holds the byte pattern k + 1 in each of
// its bytes, followed by the given trailing bytes.
std::vector<std::uint8_t> NumberedMap(int width, int height, std::size_t entryBytes,
                                      std::vector<std::uint8_t> trailing = {})
{
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < width * height; ++k)
        bytes.insert(bytes.end(), entryBytes, static_cast<std::uint8_t>(k + 1));
    bytes.insert(bytes.end(), trailing.begin(), trailing.end());
    return bytes;
}

// Entry value (first byte) at a cell of a map of the given width.
int EntryAt(const std::vector<std::uint8_t>& bytes, int width, std::size_t entryBytes, int x, int y)
{
    return bytes[(static_cast<std::size_t>(y) * width + x) * entryBytes];
}

struct ResizeCase {
    int width, height, newWidth, newHeight;
    std::size_t entryBytes;
};

class ResizeMapBytesTest : public ::testing::TestWithParam<ResizeCase> {};

// Every cell inside both sizes keeps its entry, every new cell is zero, and
// the array is exactly the new map.
TEST_P(ResizeMapBytesTest, KeepsCellsAndZeroesNewOnes)
{
    const ResizeCase c = GetParam();
    std::vector<std::uint8_t> bytes = NumberedMap(c.width, c.height, c.entryBytes);
    ResizeMapBytes(bytes, c.width, c.height, c.newWidth, c.newHeight, c.entryBytes);

    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(c.newWidth) * c.newHeight * c.entryBytes);
    for (int y = 0; y < c.newHeight; ++y) {
        for (int x = 0; x < c.newWidth; ++x) {
            const bool old = x < c.width && y < c.height;
            const int expected = old ? (y * c.width + x + 1) & 0xff : 0;
            for (std::size_t b = 0; b < c.entryBytes; ++b)
                ASSERT_EQ(bytes[(static_cast<std::size_t>(y) * c.newWidth + x) * c.entryBytes + b], expected)
                    << "cell " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeMapBytesTest,
                         ::testing::Values(ResizeCase{30, 20, 31, 20, 2}, ResizeCase{30, 20, 29, 20, 2},
                                           ResizeCase{30, 20, 30, 19, 2}, ResizeCase{30, 20, 30, 21, 1},
                                           ResizeCase{30, 20, 40, 30, 2}, ResizeCase{30, 20, 8, 8, 1},
                                           ResizeCase{8, 8, 64, 64, 2}, ResizeCase{64, 64, 8, 9, 1},
                                           ResizeCase{10, 10, 12, 8, 2}));

TEST(ResizeMapBytes, ShrinkThenGrowBringsZeroes)
{
    std::vector<std::uint8_t> bytes = NumberedMap(30, 20, 2);
    ResizeMapBytes(bytes, 30, 20, 29, 19, 2);
    ResizeMapBytes(bytes, 29, 19, 30, 20, 2);
    EXPECT_EQ(EntryAt(bytes, 30, 2, 29, 0), 0);
    EXPECT_EQ(EntryAt(bytes, 30, 2, 0, 19), 0);
    EXPECT_EQ(EntryAt(bytes, 30, 2, 28, 18), (18 * 30 + 28 + 1) & 0xff);
}

// An unguessed load may hold fewer entries than the map has cells: the map
// is padded with zero entries first, so nothing is addressed past the end.
TEST(ResizeMapBytes, PadsAShortMapBeforeResizing)
{
    std::vector<std::uint8_t> bytes = NumberedMap(10, 10, 2);
    bytes.resize(2 * 35);  // 35 of 100 entries
    ResizeMapBytes(bytes, 10, 10, 11, 9, 2);
    ASSERT_EQ(bytes.size(), 2u * 11 * 9);
    EXPECT_EQ(EntryAt(bytes, 11, 2, 4, 3), 35);
    EXPECT_EQ(EntryAt(bytes, 11, 2, 5, 3), 0);
    EXPECT_EQ(EntryAt(bytes, 11, 2, 10, 0), 0);
}

// Bytes after the map's last row (an unguessed load of a longer file) stay
// after the map, and entries stay aligned when rows come and go.
TEST(ResizeMapBytes, KeepsTrailingBytesAfterTheMap)
{
    const std::vector<std::uint8_t> trailing{0xAA, 0xBB, 0xCC};
    std::vector<std::uint8_t> bytes = NumberedMap(10, 10, 2, trailing);
    ResizeMapBytes(bytes, 10, 10, 12, 11, 2);
    ASSERT_EQ(bytes.size(), 2u * 12 * 11 + trailing.size());
    EXPECT_EQ(EntryAt(bytes, 12, 2, 9, 9), 100);
    EXPECT_EQ(EntryAt(bytes, 12, 2, 0, 10), 0);
    EXPECT_TRUE(std::equal(trailing.begin(), trailing.end(), bytes.end() - 3));

    ResizeMapBytes(bytes, 12, 11, 12, 9, 2);
    ASSERT_EQ(bytes.size(), 2u * 12 * 9 + trailing.size());
    EXPECT_EQ(EntryAt(bytes, 12, 2, 9, 8), 90);
    EXPECT_TRUE(std::equal(trailing.begin(), trailing.end(), bytes.end() - 3));
}

}  // namespace
}  // namespace quil
