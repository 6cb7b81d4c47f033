/*
 * Checks that only regular files can be opened, and that trouble while reading comes back as an
 * empty result and not as an exception or a hang. HostileFiles makes the awkward paths, and each
 * one is opened, read where possible and classified with ExaminePath. Reaching the end of a file
 * is kept apart from a failed read: the first gives fewer bytes or none, the second gives no
 * value.
 */
#include "files/RegularFile.h"

#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kGood = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(RegularFile, ReadsRunsAtOffsetsAndStopsAtTheEnd)
{
    HostileFiles files;
    // The last argument is the number of bytes kept; all 10 here leave the file whole, while the
    // test of hostile paths keeps 4.
    const std::optional<RegularFile> file = RegularFile::Open(files.Make(HostileKind::CutShort, "ten", kGood, 10));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->StatedLength(), 10);
    const struct {
        std::uint64_t offset;
        std::size_t count;
        Bytes expected;
    } cases[] = {
        {0, 10, kGood},
        {3, 2, {4, 5}},
        {8, 5, {9, 10}},
        {10, 1, {}},
        {std::uint64_t{1} << 40, 1, {}},
        {std::numeric_limits<std::uint64_t>::max(), 4, {}},
    };
    for (const auto& c : cases) {
        // Filled with a value that kGood lacks, so bytes reported as read but never written would
        // show up in the comparison.
        Bytes out(c.count, 0xEE);
        const std::optional<std::size_t> read = file->ReadAt(c.offset, out);
        ASSERT_TRUE(read) << c.offset;
        out.resize(*read);
        EXPECT_EQ(out, c.expected) << c.offset;
    }
    EXPECT_EQ(file->ReadUpTo(4), Bytes(kGood.begin(), kGood.begin() + 4));
    EXPECT_EQ(file->ReadUpTo(1000), kGood);
}

// Files of /proc state a length of 0 and still hold bytes.
TEST(RegularFile, ReadsUpToTheEndWhateverLengthIsStated)
{
    const std::optional<RegularFile> status = RegularFile::Open("/proc/self/status");
    if (!status) GTEST_SKIP() << "no /proc/self/status here";
    EXPECT_EQ(status->StatedLength(), 0);
    // The limit bounds the read, because the stated length of 0 says nothing about where the data
    // ends.
    const std::optional<Bytes> bytes = status->ReadUpTo(std::size_t{1} << 20);
    ASSERT_TRUE(bytes);
    EXPECT_GT(bytes->size(), 10u);
}

// Each kind of path opens (or not) at once, and no read of it throws.
TEST(RegularFile, HostilePathsAreRefusedOrFailAsResults)
{
    HostileFiles files;
    for (const HostileKind kind : kHostileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = files.Make(kind, NameOf(kind), kGood, 4);
        if (path.empty()) {
            // Only the failing read may be impossible to set up on some platforms; for the other
            // kinds an empty path is a failure of the test.
            ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
            continue;
        }
        std::optional<RegularFile> file;
        // Opening a named pipe for reading can wait until a writer appears, so the open is timed.
        EXPECT_LT(TimeFreeingFifo(path, [&] { file = RegularFile::Open(path); }).count(), 1000);
        switch (kind) {
        case HostileKind::Fifo:
        case HostileKind::Folder:
        case HostileKind::DanglingLink:
            EXPECT_FALSE(file);
            // A link to nowhere counts as missing, while the pipe and the folder exist but are no
            // regular files.
            EXPECT_EQ(ExaminePath(path), kind == HostileKind::DanglingLink ? PathKind::Missing : PathKind::Other);
            break;
        case HostileKind::FailingRead: {
            ASSERT_TRUE(file);
            Bytes out(4);
            // Opening succeeds here and only the reads fail, so callers cannot take an open file
            // as proof that it can be read.
            EXPECT_FALSE(file->ReadAt(0, out));
            EXPECT_FALSE(file->ReadUpTo(100));
            EXPECT_EQ(ExaminePath(path), PathKind::Regular);
            break;
        }
        case HostileKind::Empty:
        case HostileKind::CutShort:
            ASSERT_TRUE(file);
            // An empty file gives an empty list of bytes, which is still a successful read.
            EXPECT_EQ(file->ReadUpTo(100), Bytes(kGood.begin(), kGood.begin() + (kind == HostileKind::Empty ? 0 : 4)));
            EXPECT_EQ(ExaminePath(path), PathKind::Regular);
            break;
        }
    }
}

TEST(RegularFile, SocketsDevicesAndNothingAreNoFiles)
{
    HostileFiles files;
    const std::string socket = files.Socket("socket");
    ASSERT_FALSE(socket.empty());
    for (const std::string& path : {socket, std::string("/dev/null"), std::string("/"), std::string()}) {
        EXPECT_FALSE(RegularFile::Open(path)) << path;
    }
    EXPECT_EQ(ExaminePath(socket), PathKind::Other);
    EXPECT_EQ(ExaminePath("/dev/null"), PathKind::Other);
    EXPECT_EQ(ExaminePath(files.Path("missing")), PathKind::Missing);
    EXPECT_EQ(ExaminePath(""), PathKind::Missing);
}

}  // namespace
}  // namespace quil
