/*
 * Checks the record of what files are known to hold: Wrote notes bytes the caller has written,
 * Read notes what is on disk, and Holds tells whether the disk still agrees. The tests change
 * files behind the record's back with WriteElsewhere and ask again. Listeners, called on Wrote
 * with the path, are tested without writing the files at all.
 */
#include "files/KnownFiles.h"

#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Another program writing the file in place.
void WriteElsewhere(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes MapBytes(std::size_t length, std::uint8_t seed)
{
    // Bytes step by 7 modulo 256, so neighbours differ, and two seeds such as 1 and 2 give
    // different bytes at every position.
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return bytes;
}

// What was written is held until anyone writes anything else, however
// little: one byte changed at either end or in the middle, one byte more or
// less, the same bytes in another order.
TEST(KnownFiles, AFileHoldsWhatWasWrittenUntilAnotherWriteChangesAnyByte)
{
    // With 1201 bytes, index 600 is the exact middle. The first byte is 3 and the last is 1200 * 7
    // + 3 = 8403, modulo 256 that is 211, so the reversed copy really differs.
    const Bytes written = MapBytes(1201, 3);
    Bytes reversed(written.rbegin(), written.rend());
    const struct {
        const char* name;
        Bytes other;
    } cases[] = {
        {"first byte", [&] { Bytes b = written; b.front() ^= 1; return b; }()},
        {"last byte", [&] { Bytes b = written; b.back() ^= 0x80; return b; }()},
        {"middle byte", [&] { Bytes b = written; b[600] += 1; return b; }()},
        {"one more", [&] { Bytes b = written; b.push_back(0); return b; }()},
        {"one less", Bytes(written.begin(), written.end() - 1)},
        {"reversed", reversed},
        {"empty", {}},
    };
    HostileFiles files;
    KnownFiles known;
    for (const auto& c : cases) {
        const std::string path = files.Path("map.raw");
        WriteElsewhere(path, written);
        known.Wrote(path, written);
        EXPECT_TRUE(known.Holds(path)) << c.name;
        WriteElsewhere(path, c.other);
        EXPECT_FALSE(known.Holds(path)) << c.name;
        WriteElsewhere(path, written);
        EXPECT_TRUE(known.Holds(path)) << c.name << ": the same bytes again are no change";
    }
}

TEST(KnownFiles, AFileReadIsHeldAsItWasAndOneNeverNotedIsNot)
{
    HostileFiles files;
    KnownFiles known;
    const std::string path = files.Path("tiles.4bpp");
    WriteElsewhere(path, MapBytes(4096, 1));
    EXPECT_FALSE(known.Holds(path)) << "never noted";
    ASSERT_TRUE(known.Read(path));
    EXPECT_TRUE(known.Holds(path));
    WriteElsewhere(path, MapBytes(4096, 2));
    EXPECT_FALSE(known.Holds(path));
}

// One file named in different ways is one record.
TEST(KnownFiles, PathsNamingTheSameFileShareTheRecord)
{
    HostileFiles files;
    KnownFiles known;
    const std::string path = files.Path("map.raw");
    const Bytes bytes = MapBytes(2048, 9);
    WriteElsewhere(path, bytes);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // This test creates no folder "sub", so the path has to be simplified as text; asking the file
    // system to follow it step by step could fail.
    known.Wrote((folder / "." / "sub" / ".." / "map.raw").string(), bytes);
    EXPECT_TRUE(known.Holds(path));
    // The working directory belongs to the whole process and is put back for later tests. The
    // check in between is an EXPECT, which goes on after a failure, so the last line is still
    // reached.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    EXPECT_TRUE(known.Holds("map.raw"));
    std::filesystem::current_path(before);
}

// A path that is no longer a readable regular file never holds what was
// written, and reading it notes nothing.
TEST(KnownFiles, WhatIsNoReadableFileHoldsNothing)
{
    for (const HostileKind kind : {HostileKind::Fifo, HostileKind::FailingRead, HostileKind::Folder,
                                   HostileKind::DanglingLink, HostileKind::Empty}) {
        HostileFiles files;
        KnownFiles known;
        const Bytes good = MapBytes(16, 0);
        const std::string path = files.Make(kind, "map.raw", good, 0);
        if (path.empty())
            continue;
        // An empty path means that this kind of file could not be made here, and the kind is
        // passed over. Otherwise the record is given 16 bytes that the path does not hold.
        known.Wrote(path, good);
        EXPECT_FALSE(known.Holds(path)) << NameOf(kind);
        // The empty file is the exception: it is regular and readable, so Read notes its zero
        // bytes and Holds then agrees, though it did not agree with the 16 bytes noted before.
        EXPECT_EQ(known.Read(path), kind == HostileKind::Empty) << NameOf(kind);
        EXPECT_EQ(known.Holds(path), kind == HostileKind::Empty) << NameOf(kind);
    }
    KnownFiles known;
    EXPECT_FALSE(known.Holds("/nonexistent/quil/map.raw"));
}

TEST(KnownFiles, ListenersHearEveryWriteUntilTheyStop)
{
    KnownFiles known;
    std::vector<std::string> heard;
    const int id = known.Listen([&](const std::string& path) { heard.push_back(path); });
    // Wrote takes the bytes from its caller, so the listener is called although this test puts
    // nothing at these paths.
    known.Wrote("/tmp/a.raw", Bytes{1});
    known.Wrote("/tmp/b.pal", Bytes{2});
    known.StopListening(id);
    known.Wrote("/tmp/c.raw", Bytes{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"/tmp/a.raw", "/tmp/b.pal"}));
}

}  // namespace
}  // namespace quil
