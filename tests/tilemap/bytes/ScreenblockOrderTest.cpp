#include "tilemap/bytes/ScreenblockOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the console keeps a cell: the screenblock counted left to right,
// then top to bottom, and the place inside it row by row.
struct CellPlace {
    int width;
    int x;
    int y;
    std::size_t entry;
};

constexpr CellPlace kCellPlaces[] = {
    {64, 0, 0, 0},       {64, 31, 0, 31},     {64, 32, 0, 1024},   {64, 63, 0, 1055},
    {64, 0, 1, 32},      {64, 33, 1, 1057},   {64, 31, 31, 1023},  {64, 63, 31, 2047},
    {64, 0, 32, 2048},   {64, 31, 32, 2079},  {64, 32, 32, 3072},  {64, 63, 63, 4095},
    {64, 5, 40, 2309},   {64, 40, 40, 3336},  {32, 31, 63, 2047},  {32, 0, 32, 1024},
};

TEST(ScreenblockOrderTest, CellsLieInTheirScreenblock)
{
    for (const CellPlace& place : kCellPlaces) {
        SCOPED_TRACE(testing::Message() << place.width << " wide, cell (" << place.x << ", " << place.y << ")");
        EXPECT_EQ(ScreenblockEntryIndex(place.x, place.y, place.width), place.entry);
    }
}

TEST(ScreenblockOrderTest, OnlyWide4BppMapsHaveTheLayout)
{
    EXPECT_TRUE(HasScreenblockLayout(64, 32, true));
    EXPECT_TRUE(HasScreenblockLayout(64, 64, true));
    EXPECT_FALSE(HasScreenblockLayout(64, 32, false));
    EXPECT_FALSE(HasScreenblockLayout(64, 64, false));
    EXPECT_FALSE(HasScreenblockLayout(32, 64, true));
    EXPECT_FALSE(HasScreenblockLayout(32, 32, true));
    EXPECT_FALSE(HasScreenblockLayout(30, 20, true));
    EXPECT_FALSE(HasScreenblockLayout(64, 20, true));
}

// A cell's entry names its place: the low byte its column, the high byte
// its row, so every cell differs and both bytes must travel together.
void PutCell(Bytes& bytes, int x, int y)
{
    bytes.push_back(static_cast<std::uint8_t>(x));
    bytes.push_back(static_cast<std::uint8_t>(y));
}

Bytes RowOrderMap(int width, int height)
{
    Bytes bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) PutCell(bytes, x, y);
    return bytes;
}

// The file as the console lays it out, written block by block.
Bytes ScreenblockMap(int width, int height)
{
    Bytes bytes;
    for (int blockTop = 0; blockTop < height; blockTop += 32)
        for (int blockLeft = 0; blockLeft < width; blockLeft += 32)
            for (int y = blockTop; y < blockTop + 32; ++y)
                for (int x = blockLeft; x < blockLeft + 32; ++x) PutCell(bytes, x, y);
    return bytes;
}

class ScreenblockRoundTripTest : public testing::TestWithParam<int> {};

TEST_P(ScreenblockRoundTripTest, FileOrderBecomesRowOrderAndBack)
{
    const int height = GetParam();
    const Bytes tail{0xAB, 0, 0, 0x5C, 0};  // an odd trailing byte and padding
    Bytes bytes = ScreenblockMap(64, height);
    bytes.insert(bytes.end(), tail.begin(), tail.end());

    ScreenblocksToRowOrder(bytes, 64, height, true);
    Bytes expected = RowOrderMap(64, height);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(bytes, expected);

    RowOrderToScreenblocks(bytes, 64, height, true);
    Bytes original = ScreenblockMap(64, height);
    original.insert(original.end(), tail.begin(), tail.end());
    EXPECT_EQ(bytes, original);
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreenblockRoundTripTest, testing::Values(32, 64));

TEST(ScreenblockOrderTest, OtherMapsStayAsTheyAre)
{
    struct Case {
        int width;
        int height;
        bool fourBpp;
        std::size_t length;
    };
    const Case cases[] = {
        {64, 32, false, 2048},     // 8BPP is row by row on the console
        {64, 64, false, 4096},
        {32, 64, true, 4096},      // its screenblocks already follow each other
        {32, 32, true, 2048},
        {30, 20, true, 1200},
        {64, 32, true, 4095},      // less than the whole map
        {64, 64, true, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.fourBpp ? " 4BPP " : " 8BPP ")
                                        << c.length << " bytes");
        Bytes bytes(c.length);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        const Bytes before = bytes;
        ScreenblocksToRowOrder(bytes, c.width, c.height, c.fourBpp);
        EXPECT_EQ(bytes, before);
        RowOrderToScreenblocks(bytes, c.width, c.height, c.fourBpp);
        EXPECT_EQ(bytes, before);
    }
}

}  // namespace
}  // namespace quil
