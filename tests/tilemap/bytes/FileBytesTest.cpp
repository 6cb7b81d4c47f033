/*
 * Runs the length, read and write helpers against real files in a temporary folder. Reads replace
 * the caller's vector, so the tests fill it with stale values first and then compare the whole
 * result. Most writes are checked through TempFolder, which reads the file independently; one test
 * instead sends a padded map through both the writer and the reader.
 */
#include "tilemap/bytes/YetAnotherModule.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FileLength, MeasuresRegularFilesOnly)
{
    TempFolder folder;
    EXPECT_EQ(FileLength(folder.FileWith("five", {1, 2, 3, 4, 5})), 5);
    EXPECT_EQ(FileLength(folder.FileWith("empty", {})), 0);
    EXPECT_EQ(FileLength(folder.File("missing")), std::nullopt);
    EXPECT_EQ(FileLength(folder.File("")), std::nullopt);  // the folder itself
}

TEST(ReadFileBytes, FillsTheArrayFromTheStartOffset)
{
    TempFolder folder;
    const std::string path = folder.FileWith("map", {10, 11, 12, 13, 14});
    // A count of 0 sizes the array to the whole file whatever the start. With start 2 the array is
    // still 5 long: three bytes come from the file and two zeros fill the rest. Reading past the
    // end still counts as success, even for start 9, where no byte is read at all.
    const struct {
        std::int32_t start;
        std::int32_t count;
        Bytes expected;
    } cases[] = {
        {0, 0, {10, 11, 12, 13, 14}},
        {0, 3, {10, 11, 12}},
        {2, 2, {12, 13}},
        {3, 4, {13, 14, 0, 0}},       // the file ends early
        {2, 0, {12, 13, 14, 0, 0}},   // whole-file length, filled from the offset
        {9, 2, {0, 0}},
    };
    for (const auto& c : cases) {
        // The stale 99 must vanish in every case, which shows that the array is replaced and not
        // appended to.
        Bytes bytes = {99};
        EXPECT_TRUE(ReadFileBytes(path, bytes, c.start, c.count)) << c.start << "+" << c.count;
        EXPECT_EQ(bytes, c.expected) << c.start << "+" << c.count;
    }
}

TEST(ReadFileBytes, EmptyFileGivesEmptyArray)
{
    TempFolder folder;
    Bytes bytes = {1, 2};
    EXPECT_TRUE(ReadFileBytes(folder.FileWith("empty", {}), bytes, 0, 0));
    EXPECT_TRUE(bytes.empty());
}

TEST(ReadFileBytes, ReportsFilesThatCannotBeRead)
{
    TempFolder folder;
    const std::string path = folder.FileWith("map", {1, 2, 3});
    const struct {
        const char* why;
        std::string path;
        std::int32_t start;
        std::int32_t count;
        // Length of the array after the failure: a positive count still gives that many zeros,
        // while a zero or negative count leaves it empty. Callers therefore have to look at the
        // return value, not at the array.
        std::size_t size;
    } cases[] = {
        {"missing, whole file", folder.File("missing"), 0, 0, 0},
        {"missing, counted", folder.File("missing"), 0, 4, 4},
        {"a folder", folder.File(""), 0, 0, 0},
        {"negative start", path, -1, 2, 2},
        {"negative count", path, 0, -2, 0},
    };
    for (const auto& c : cases) {
        // Longer than any expected result, so leftover content would show up both as a wrong
        // length and as sevens.
        Bytes bytes = {7, 7, 7, 7, 7, 7};
        EXPECT_FALSE(ReadFileBytes(c.path, bytes, c.start, c.count)) << c.why;
        EXPECT_EQ(bytes, Bytes(c.size, 0)) << c.why;
    }
}

TEST(WriteFileBytes, WritesAtTheOffsetAndNeverShortens)
{
    TempFolder folder;
    const std::string path = folder.File("map");
    // The writes build on each other, so their order matters. The first creates the file, the
    // second replaces only bytes 1 and 2, the empty one changes nothing, and the last starts at
    // offset 6, exactly the current length, and so appends.
    EXPECT_TRUE(WriteFileBytes(path, {1, 2, 3, 4, 5, 6}, 0));
    EXPECT_EQ(TempFolder::Contents(path), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(WriteFileBytes(path, {9, 9}, 1));
    EXPECT_EQ(TempFolder::Contents(path), (Bytes{1, 9, 9, 4, 5, 6}));
    EXPECT_TRUE(WriteFileBytes(path, {}, 0));
    EXPECT_EQ(TempFolder::Contents(path), (Bytes{1, 9, 9, 4, 5, 6}));
    EXPECT_TRUE(WriteFileBytes(path, {0, 0, 0}, 6));
    EXPECT_EQ(TempFolder::Contents(path), (Bytes{1, 9, 9, 4, 5, 6, 0, 0, 0}));
}

TEST(WriteFileBytes, CreatesMissingFileWithZeroGap)
{
    TempFolder folder;
    const std::string path = folder.File("new.raw");
    // Offset 3 in a file that does not exist yet: positions 0 to 2 read back as zeros and the data
    // follows them.
    EXPECT_TRUE(WriteFileBytes(path, {0xAB, 0xCD}, 3));
    EXPECT_EQ(TempFolder::Contents(path), (Bytes{0, 0, 0, 0xAB, 0xCD}));
}

TEST(WriteFileBytes, RoundTripsAMapAndItsPadding)
{
    TempFolder folder;
    const std::string path = folder.File("map.raw");
    Bytes map(1200);
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<std::uint8_t>(i * 13 + 1);
    ASSERT_TRUE(WriteFileBytes(path, map, 0));
    // The offset equals the 1200 bytes already written, so the 16 zeros land right behind the map
    // and the length becomes 1216.
    ASSERT_TRUE(WriteFileBytes(path, Bytes(16, 0), static_cast<std::int32_t>(map.size())));
    EXPECT_EQ(FileLength(path), 1216);

    Bytes read;
    ASSERT_TRUE(ReadFileBytes(path, read, 0, 0));
    EXPECT_EQ(Bytes(read.begin(), read.begin() + 1200), map);
    EXPECT_EQ(Bytes(read.begin() + 1200, read.end()), Bytes(16, 0));
}

TEST(WriteFileBytes, ReportsFailures)
{
    TempFolder folder;
    EXPECT_FALSE(WriteFileBytes(folder.File("no-folder/map.raw"), {1}, 0));
    EXPECT_FALSE(WriteFileBytes(folder.File(""), {1}, 0));
    EXPECT_FALSE(WriteFileBytes(folder.File("negative"), {1}, -1));
    // A negative offset has to be refused before the file is created; a missing length shows that
    // no empty file was left behind.
    EXPECT_FALSE(FileLength(folder.File("negative")).has_value());
}

TEST(WriteFileBytes, ReportsReadOnlyFileUnchanged)
{
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    TempFolder folder;
    const std::string path = folder.FileWith("read-only", {1, 2, 3});
    ::chmod(path.c_str(), S_IRUSR);
    EXPECT_FALSE(WriteFileBytes(path, {9}, 0));
    EXPECT_EQ(TempFolder::Contents(path), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace quil
