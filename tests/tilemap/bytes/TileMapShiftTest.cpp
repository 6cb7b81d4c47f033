/*
 * Checks moving a whole tile map by one cell, where what leaves one edge comes back at the
 * opposite one. The maps are numbered so that each entry shows where it came from, and the array
 * is compared after the shift, cell by cell or as a whole. Both entry sizes are covered, along
 * with bytes behind the map and arguments that must leave the array alone.
 */
#include "tilemap/bytes/YetAnotherModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Mode {
    const char* name;
    // The value ShiftTileMap takes to tell the modes apart. entryBytes is the test's own matching
    // entry size, so the two have to change together.
    std::int16_t divisor;
    int entryBytes;
};

constexpr Mode kModes[] = {{"4BPP", 4, 2}, {"8BPP", 8, 1}};

// Entry k holds k in its low byte and, in 4BPP, 100 + its row in its high
// byte, so a shift can be checked cell by cell and both bytes must move together.
Bytes NumberedMap(int width, int height, const Mode& mode)
{
    Bytes bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Wraps at 256, so in a 30 x 20 map entry 256 holds 0 again. In 4BPP the row byte
            // still tells them apart, since entry 256 lies in row 8 and carries 108.
            bytes.push_back(static_cast<std::uint8_t>(y * width + x));
            if (mode.entryBytes == 2) bytes.push_back(static_cast<std::uint8_t>(100 + y));
        }
    }
    return bytes;
}

Bytes EntryAt(const Bytes& bytes, int width, int x, int y, const Mode& mode)
{
    // Cell (2, 1) of a map 5 wide is entry 7, which in 4BPP starts at byte 14.
    const auto first = bytes.begin() + (y * width + x) * mode.entryBytes;
    return Bytes(first, first + mode.entryBytes);
}

TEST(ShiftTileMap, MovesEveryEntryOneCell)
{
    // The sides differ, so mixing up width and height would put entries in the wrong cells.
    constexpr int kWidth = 5;
    constexpr int kHeight = 4;
    const struct {
        std::int16_t direction;
        int dx;
        int dy;
    } cases[] = {{kShiftUp, 0, -1}, {kShiftDown, 0, 1}, {kShiftRight, 1, 0}, {kShiftLeft, -1, 0}};
    for (const Mode& mode : kModes) {
        for (const auto& c : cases) {
            const Bytes original = NumberedMap(kWidth, kHeight, mode);
            Bytes shifted = original;
            ShiftTileMap(shifted, c.direction, kWidth, kHeight, mode.divisor);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // The width is added before the remainder because C++ keeps the sign: column 0
                    // moved left gives (0 - 1 + 5) % 5 = 4, where -1 % 5 would stay -1.
                    const int toX = (x + c.dx + kWidth) % kWidth;
                    const int toY = (y + c.dy + kHeight) % kHeight;
                    ASSERT_EQ(EntryAt(shifted, kWidth, toX, toY, mode), EntryAt(original, kWidth, x, y, mode))
                        << mode.name << " direction " << c.direction << " cell " << x << "," << y;
                }
            }
        }
    }
}

TEST(ShiftTileMap, FullTurnsAndOppositesRestoreTheMap)
{
    for (const Mode& mode : kModes) {
        const Bytes original = NumberedMap(30, 20, mode);
        Bytes bytes = original;
        // As many shifts as there are rows bring each entry home; the next loop does the same with
        // the 30 columns.
        for (int i = 0; i < 20; ++i) ShiftTileMap(bytes, kShiftUp, 30, 20, mode.divisor);
        EXPECT_EQ(bytes, original) << mode.name;
        for (int i = 0; i < 30; ++i) ShiftTileMap(bytes, kShiftRight, 30, 20, mode.divisor);
        EXPECT_EQ(bytes, original) << mode.name;
        ShiftTileMap(bytes, kShiftRight, 30, 20, mode.divisor);
        // A single shift must show a change, or a function that does nothing would pass all the
        // other checks here.
        EXPECT_NE(bytes, original) << mode.name;
        ShiftTileMap(bytes, kShiftLeft, 30, 20, mode.divisor);
        EXPECT_EQ(bytes, original) << mode.name;
        ShiftTileMap(bytes, kShiftUp, 30, 20, mode.divisor);
        ShiftTileMap(bytes, kShiftDown, 30, 20, mode.divisor);
        EXPECT_EQ(bytes, original) << mode.name;
    }
}

TEST(ShiftTileMap, FlippedEntryWithPaletteMovesWhole)
{
    Bytes bytes(2 * 30 * 20, 0);
    // With the low byte first the entry reads 0x5C2A: the top four bits are 5, the next two are
    // both set, and the low ten are 0x02A, or 42.
    bytes[0] = 0x2A;
    bytes[1] = 0x5C;  // palette 5, both flips, tile 42
    ShiftTileMap(bytes, kShiftLeft, 30, 20, 4);
    // Column 0 moved left wraps to column 29 of the same row, and 29 * 2 = 58 is its low byte.
    EXPECT_EQ(bytes[58], 0x2A);
    EXPECT_EQ(bytes[59], 0x5C);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
}

TEST(ShiftTileMap, BytesAfterTheMapStayInPlace)
{
    const Mode& mode = kModes[0];
    Bytes bytes = NumberedMap(3, 2, mode);
    bytes.insert(bytes.end(), {0xEE, 0xDD, 0xCC});
    ShiftTileMap(bytes, kShiftDown, 3, 2, mode.divisor);
    EXPECT_EQ(Bytes(bytes.end() - 3, bytes.end()), (Bytes{0xEE, 0xDD, 0xCC}));
    // Moving down wraps the last row to the top, so cell (0, 0) now holds old entry 3 with row
    // byte 100 + 1. The three extra bytes take no part in the wrap.
    EXPECT_EQ(EntryAt(bytes, 3, 0, 0, mode), (Bytes{3, 101}));
}

TEST(ShiftTileMap, LeavesUnshiftableArraysUnchanged)
{
    // In the rows with 1200 bytes the array is exactly right for 30 x 20 in 4BPP, so only the
    // named argument can be the reason for leaving it alone. The huge size guards the length
    // check: 2147483647 squared wraps to 1 in 32 bits, which would make the array look long
    // enough.
    const struct {
        const char* why;
        std::size_t size;
        std::int16_t direction;
        std::int32_t width;
        std::int32_t height;
        std::int16_t divisor;
    } cases[] = {
        {"one byte short", 2 * 30 * 20 - 1, kShiftUp, 30, 20, 4},
        {"short, down", 399, kShiftDown, 20, 20, 8},
        {"short, right", 100, kShiftRight, 30, 20, 4},
        {"empty", 0, kShiftLeft, 30, 20, 8},
        {"unknown direction", 1200, 4, 30, 20, 4},
        {"negative direction", 1200, -1, 30, 20, 4},
        {"unknown divisor", 1200, kShiftUp, 30, 20, 0},
        {"zero width", 1200, kShiftRight, 0, 20, 4},
        {"negative height", 1200, kShiftUp, 30, -20, 4},
        {"huge size", 1200, kShiftDown, 2147483647, 2147483647, 4},
    };
    for (const auto& c : cases) {
        Bytes bytes(c.size);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
        const Bytes original = bytes;
        ShiftTileMap(bytes, c.direction, c.width, c.height, c.divisor);
        EXPECT_EQ(bytes, original) << c.why;
    }
}

}  // namespace
}  // namespace quil
