/*
 * Checks putting runs of zero bytes into a byte vector and taking runs out, both in place and with
 * positions that count from one. Tables of edits each start from a fresh short array, so no row
 * depends on the one before it. The remaining tests cover refused positions and a removal that
 * undoes an insertion.
 */
#include "tilemap/bytes/YetAnotherModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct EditCase {
    // One-based: inserting 1 byte at index 3 of {1, 2, 3, 4} puts the zero in third place and
    // gives {1, 2, 0, 3, 4}.
    std::int32_t index;
    std::int32_t count;
    Bytes expected;
};

TEST(InsertBytes, OpensZeroRuns)
{
    const EditCase cases[] = {
        {1, 2, {0, 0, 1, 2, 3, 4}},
        {3, 1, {1, 2, 0, 3, 4}},
        {4, 3, {1, 2, 3, 0, 0, 0, 4}},
        {5, 2, {1, 2, 3, 4, 0, 0}},   // just after the last byte
        {50, 1, {1, 2, 3, 4, 0}},     // far past the end: appended
        {2, 0, {1, 2, 3, 4}},
        {2, -5, {1, 2, 3, 4}},
        {0, 0, {1, 2, 3, 4}},         // nothing to insert, so no refusal
    };
    for (const EditCase& c : cases) {
        Bytes bytes = {1, 2, 3, 4};
        InsertBytes(bytes, c.index, c.count);
        EXPECT_EQ(bytes, c.expected) << c.index << "+" << c.count;
    }
}

TEST(RemoveBytes, ClosesRunsWithinTheArray)
{
    const EditCase cases[] = {
        {1, 2, {3, 4, 5}},
        {2, 2, {1, 4, 5}},
        {4, 2, {1, 2, 3}},      // run ends at the last byte
        {4, 9, {1, 2, 3}},      // run reaches past the end: only bytes from index go
        {1, 99, {}},
        {6, 1, {1, 2, 3, 4, 5}},
        {2, 0, {1, 2, 3, 4, 5}},
        {2, -1, {1, 2, 3, 4, 5}},
    };
    for (const EditCase& c : cases) {
        Bytes bytes = {1, 2, 3, 4, 5};
        RemoveBytes(bytes, c.index, c.count);
        EXPECT_EQ(bytes, c.expected) << c.index << "+" << c.count;
    }
}

TEST(ByteArrayEdits, IndexBelowOneIsRefusedUnchanged)
{
    // The last value is the smallest 32-bit integer, written as a subtraction because 2147483648
    // does not fit an int. Taking one from it to get a zero-based position would overflow.
    for (std::int32_t index : {0, -1, -2147483647 - 1}) {
        Bytes bytes = {1, 2, 3};
        EXPECT_THROW(InsertBytes(bytes, index, 2), std::out_of_range);
        EXPECT_THROW(RemoveBytes(bytes, index, 2), std::out_of_range);
        EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
    }
}

TEST(ByteArrayEdits, InsertThenRemoveRestores)
{
    Bytes bytes(1200);
    // The bytes wrap at 256 and repeat only every 256 places, so a removal even one place off
    // would leave a visible difference.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes original = bytes;
    InsertBytes(bytes, 61, 2);
    EXPECT_EQ(bytes.size(), 1202U);
    RemoveBytes(bytes, 61, 2);
    EXPECT_EQ(bytes, original);
}

}  // namespace
}  // namespace quil
