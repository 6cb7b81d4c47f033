/*
 * Sends the map file readers, the writer and the lock check over paths that are not ordinary
 * files, or are empty or cut short. Each kind goes through the same timed calls, and the expected
 * results are worked out from the kind alone. Sockets and devices have a test of their own, which
 * only checks that they are refused.
 */
#include "tilemap/bytes/YetAnotherModule.h"

#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kMap = {1, 2, 3, 4, 5, 6, 7, 8};

bool IsFifo(const std::string& path)
{
    // lstat looks at the name itself without following a link or opening it; opening a FIFO could
    // wait for its other end.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Each reader and writer of the map's files over every kind of path: all
// return at once, and only a regular file's bytes are read.
TEST(MapFileHelpers, HostilePathsFailAtOnceAndAreLeftAsTheyWere)
{
    HostileFiles files;
    for (const HostileKind kind : kHostileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = files.Make(kind, NameOf(kind), kMap, 3);
        // An empty path means the kind could not be created here, which is accepted for
        // FailingRead alone.
        if (path.empty()) {
            ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
            continue;
        }
        const bool readable = kind == HostileKind::Empty || kind == HostileKind::CutShort;
        const Bytes content = kind == HostileKind::CutShort ? Bytes{1, 2, 3} : Bytes{};

        Bytes whole = {9, 9};
        Bytes counted;
        std::optional<Bytes> start;
        bool readWhole = false;
        bool readCounted = false;
        // Starts as true so that the false expected below has to come from the call.
        bool locked = true;
        const auto took = TimeFreeingFifo(path, [&] {
            readWhole = ReadFileBytes(path, whole, 0, 0);
            readCounted = ReadFileBytes(path, counted, 1, 4);
            start = ReadFileStart(path, 100);
            locked = IsFileLocked(path);
        });
        EXPECT_LT(took.count(), 1000);
        EXPECT_EQ(readWhole, readable);
        EXPECT_EQ(whole, content);
        EXPECT_EQ(readCounted, readable);
        // Start 1 and count 4 on {1, 2, 3} give bytes 2 and 3, then two zeros. An empty file and a
        // refused path both give four zeros, so only the return value tells them apart.
        EXPECT_EQ(counted, (kind == HostileKind::CutShort ? Bytes{2, 3, 0, 0} : Bytes(4, 0)));
        EXPECT_EQ(start, readable ? std::optional<Bytes>(content) : std::nullopt);
        EXPECT_FALSE(locked);

        // The readable kinds are regular files that a write could change, so they are left out
        // here.
        if (kind == HostileKind::Fifo || kind == HostileKind::Folder) {
            bool wrote = true;
            EXPECT_LT(TimeFreeingFifo(path, [&] { wrote = WriteFileBytes(path, kMap, 0); }).count(), 1000);
            EXPECT_FALSE(wrote);
        }
    }
    // The refused write must not have replaced the FIFO with a regular file of the same name.
    EXPECT_TRUE(IsFifo(files.Path(NameOf(HostileKind::Fifo))));
}

TEST(WriteFileBytes, RefusesSocketsAndDevices)
{
    HostileFiles files;
    const std::string socket = files.Socket("socket");
    ASSERT_FALSE(socket.empty());
    EXPECT_FALSE(WriteFileBytes(socket, kMap, 0));
    // Refused before any open, so this writes nothing even for root.
    EXPECT_FALSE(WriteFileBytes("/dev/null", kMap, 0));
    EXPECT_FALSE(IsFileLocked("/dev/null")) << "held by many processes, but no file to save to";
}

}  // namespace
}  // namespace quil
