#include "tilemap/bytes/MapSnapshot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace quil {
namespace {

struct RowCase {
    std::size_t byteCount;
    std::int32_t width;
    std::int32_t height;
    std::size_t entryBytes;
    std::int32_t firstRow;
};

// An entry counts only when all its bytes are there: a trailing odd byte in
// 4BPP is no entry.
constexpr RowCase kRows[] = {
    {1200, 30, 20, 2, 20},  // every cell
    {1260, 30, 20, 2, 20},  // bytes after the map
    {1199, 30, 20, 2, 19},  // the last entry lacks its high byte
    {1198, 30, 20, 2, 19},
    {400, 30, 20, 2, 6},    // 200 entries: six full rows, the seventh begun
    {419, 30, 20, 2, 6},
    {420, 30, 20, 2, 7},
    {0, 30, 20, 2, 0},
    {600, 30, 20, 1, 20},
    {599, 30, 20, 1, 19},
    {8192, 64, 64, 2, 64},
    {128, 64, 64, 2, 1},
    {64, 64, 64, 1, 1},
    {63, 64, 64, 1, 0},
};

TEST(MapSnapshot, FirstRowWithoutEntryCountsWholeEntriesOnly)
{
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(testing::Message() << c.byteCount << " bytes, " << c.width << " x " << c.height);
        const MapSnapshot map{std::vector<std::uint8_t>(c.byteCount), c.width, c.height, {}};
        EXPECT_EQ(FirstRowWithoutEntry(map, c.entryBytes), c.firstRow);
    }
}

TEST(MapSnapshot, AnEmptySizeHasNoRowWithoutEntry)
{
    EXPECT_EQ(FirstRowWithoutEntry(MapSnapshot{{}, 0, 20, {}}, 2), 20);
    EXPECT_EQ(FirstRowWithoutEntry(MapSnapshot{{1, 2}, 30, 0, {}}, 2), 0);
}

}  // namespace
}  // namespace quil
