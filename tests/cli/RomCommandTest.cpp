/*
 * Runs the ROM command through its argument list and compares the exit code, both output streams
 * and the files left on disk with a synthetic image whose planted blocks are known. For each test
 * the fixture writes that image into a temporary folder as game.gba, so a test may change the file
 * while the copy in memory stays as the reference. Listing is checked against rows built from the
 * planted blocks, extraction against their data, and insertion by comparing the image byte by byte
 * before and after. Refused input must leave the image untouched. The last test starts the built
 * executable and so also covers the way from the process arguments to the command.
 */
#include "cli/RomCommand.h"
#include "files/AtomicFileWrite.h"
#include "rom/BlockScanner.h"
#include "rom/RomBlock.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/SyntheticRom.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quil {
namespace {

struct Ran {
    int exitCode;
    std::string out;
    std::string err;
};

class RomCommandTest : public ::testing::Test {
protected:
    // Only joins the folder and the name. Nothing is created, so a test can also name a file that
    // must not exist.
    std::string Path(const std::string& name) const { return folder_.filePath(QString::fromStdString(name)).toStdString(); }

    // The arguments are taken by value because names are expanded in place: "@map.bin" becomes the
    // full path of map.bin in the test's folder. Tables of cases that are passed in keep their
    // short form.
    Ran Run(std::vector<std::string> args)
    {
        for (std::string& arg : args)
            if (arg.starts_with('@')) arg = Path(arg.substr(1));
        std::ostringstream out;
        std::ostringstream err;
        const int exitCode = RunRomCommand(args, out, err);
        return {exitCode, out.str(), err.str()};
    }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        // The writer's result converts to true on failure, hence the FALSE. A failed ASSERT leaves
        // only this helper; the calling test runs on and is marked as failed.
        ASSERT_FALSE(WriteFileAtomically(Path(name), bytes));
    }

    std::vector<std::uint8_t> Read(const std::string& name) const
    {
        // Binary mode keeps line-end bytes as they are. A file that can't be opened reads as an
        // empty vector, so a comparison with expected data then fails instead of crashing.
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static std::string Hex(std::size_t offset) { return FormatRomOffset(offset); }

    QTemporaryDir folder_;
    // 16 << 20 makes an image of 16,777,216 bytes. It is const because the tests use it as the
    // untouched original after game.gba has been rewritten.
    const test::SyntheticRom rom_ = test::MakeSyntheticRom(std::size_t{16} << 20);
    void SetUp() override { Write("game.gba", rom_.bytes); }
};

// Builds the line expected for one block, with tabs between the fields: offset, kind, packed size,
// unpacked size, number of pointers, guessed use. A block of 2048 bytes with three pointers to it
// ends in "2048, 3, map", the text the list test also looks for literally.
std::string Row(const test::PlantedBlock& block)
{
    return FormatRomOffset(block.offset) + '\t' + std::string(KindName(block.kind)) + '\t' +
           std::to_string(block.packedBytes) + '\t' + std::to_string(block.data.size()) + '\t' +
           std::to_string(block.pointerWords.size()) + '\t' + std::string(GuessBlockUse(block.data.size())) + '\n';
}

TEST_F(RomCommandTest, ListPrintsEveryPlantedBlockAndAllAddsTheUnreferenced)
{
    std::vector<test::PlantedBlock> planted = rom_.referenced;
    // The whole output is compared as one string, so the order matters: rows are expected by
    // rising offset, whatever the order of planting.
    std::sort(planted.begin(), planted.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::string expected;
    for (const test::PlantedBlock& block : planted) expected += Row(block);
    const Ran listed = Run({"list", "@game.gba"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, expected);
    EXPECT_EQ(listed.err, "");
    // Row takes the use from GuessBlockUse, so comparing with it alone could not catch a wrong
    // guess. These literal endings pin the three uses independently.
    EXPECT_NE(listed.out.find("\t2048\t3\tmap\n"), std::string::npos);
    EXPECT_NE(listed.out.find("\t512\t1\tpalette\n"), std::string::npos);
    EXPECT_NE(listed.out.find("\t3072\t1\ttiles\n"), std::string::npos);
    const Ran all = Run({"list", "@game.gba", "--all"});
    EXPECT_EQ(all.exitCode, 0);
    // With --all the output is only searched for the extra row, so this test sets no rule for
    // other rows that may appear.
    EXPECT_NE(all.out.find(Row(rom_.unreferenced)), std::string::npos);
}

TEST_F(RomCommandTest, ListTellsAStaleComplementAndStillLists)
{
    std::vector<std::uint8_t> stale = rom_.bytes;
    // Flips the lowest bit of a header byte that the complement at 0xBD covers, while the stored
    // complement stays the same. The mismatch must be told on the error stream and must not change
    // the exit code.
    stale[0xA0] ^= 1;
    Write("stale.gba", stale);
    const Ran listed = Run({"list", "@stale.gba"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.err.find("complement at 0xBD"), std::string::npos) << listed.err;
    EXPECT_FALSE(listed.out.empty());
}

TEST_F(RomCommandTest, ExtractWritesTheDataCompressedOrRaw)
{
    const test::PlantedBlock& map = rom_.referenced[0];
    ASSERT_EQ(Run({"extract", "@game.gba", Hex(map.offset), "-o", "@map.bin"}).exitCode, 0);
    EXPECT_EQ(Read("map.bin"), map.data);
    // substr(2) drops the "0x", so this call also proves that an offset is read as hexadecimal
    // without its prefix. With --raw 16 the 16 bytes must come out as they stand in the image,
    // still compressed.
    ASSERT_EQ(Run({"extract", "@game.gba", Hex(map.offset).substr(2), "-o", "@raw.bin", "--raw", "16"}).exitCode, 0);
    EXPECT_EQ(Read("raw.bin"), std::vector<std::uint8_t>(rom_.bytes.begin() + static_cast<std::ptrdiff_t>(map.offset),
                                                          rom_.bytes.begin() + static_cast<std::ptrdiff_t>(map.offset + 16)));
}

TEST_F(RomCommandTest, InsertRoundTripsInPlaceAndMovedChangingOnlyWhatItMust)
{
    // The first referenced block is the one with three pointers, which the count after the move
    // relies on.
    const test::PlantedBlock& map = rom_.referenced[0];
    ASSERT_EQ(Run({"extract", "@game.gba", Hex(map.offset), "-o", "@map.bin"}).exitCode, 0);
    std::vector<std::uint8_t> edited = Read("map.bin");
    // The edited data must still pack into the space of the old block, or the insertion in place
    // would have to be refused. A run of 64 zeros costs little in LZ77.
    std::fill(edited.begin(), edited.begin() + 64, 0);
    Write("edited.bin", edited);

    // --at and --repoint name the same offset, so the pointers already hold the right address and
    // the count must be 0.
    const Ran inPlace =
        Run({"insert", "@game.gba", "@edited.bin", "--at", Hex(map.offset), "--repoint", Hex(map.offset), "--compress", "lz77"});
    ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err;
    // rfind with position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(inPlace.out.rfind("Written at " + FormatRomOffsetPadded(map.offset), 0), 0u) << inPlace.out;
    EXPECT_NE(inPlace.out.find("; 0 pointers repointed"), std::string::npos);
    const std::vector<std::uint8_t> afterInPlace = Read("game.gba");
    // Any changed byte must lie in the space the old block occupied; a difference elsewhere means
    // the insertion touched foreign data.
    for (const std::size_t at : test::DifferingBytes(rom_.bytes, afterInPlace))
        EXPECT_TRUE(at >= map.offset && at < map.offset + BlockSpace(map.packedBytes)) << std::hex << at;
    EXPECT_EQ(Read("game.gba.bak"), rom_.bytes);
    ASSERT_EQ(Run({"extract", "@game.gba", Hex(map.offset), "-o", "@back.bin"}).exitCode, 0);
    EXPECT_EQ(Read("back.bin"), edited);

    // Noise-like data of the same unpacked size hardly shrinks under run-length packing, so it is
    // sent to free space with --free instead of the old place.
    const std::vector<std::uint8_t> noisy = test::MakeTileData(edited.size(), 99);
    Write("noisy.bin", noisy);
    const Ran moved = Run({"insert", "@game.gba", "@noisy.bin", "--free", "--repoint", Hex(map.offset), "--compress", "rle"});
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    EXPECT_NE(moved.out.find("; 3 pointers repointed"), std::string::npos) << moved.out;
    const std::vector<std::uint8_t> afterMove = Read("game.gba");
    // A pointer word holds a console address; taking off the base gives the offset in the file.
    // The new place is thus learnt from the image itself and not from the printed text.
    const std::size_t to = ReadWord(afterMove, map.pointerWords[0]) - kRomAddressBase;
    // The scan runs over the image as it was before the move, so the new block must start at or
    // after the end of the blocks known then.
    EXPECT_GE(to, EndOfBlocks(ScanRomBlocks(afterInPlace, RomPointerIndex(afterInPlace), false)));
    const std::size_t packed = ReadRomStream(afterMove, to).streamLength;
    // Three areas may differ after the move: the four bytes of each pointer word, the space of the
    // new block, and the space the old block leaves behind.
    for (const std::size_t at : test::DifferingBytes(afterInPlace, afterMove)) {
        const bool pointer = std::any_of(map.pointerWords.begin(), map.pointerWords.end(),
                                         [at](std::size_t word) { return at >= word && at < word + 4; });
        EXPECT_TRUE(pointer || (at >= to && at < to + BlockSpace(packed)) ||
                    (at >= map.offset && at < map.offset + BlockSpace(map.packedBytes)))
            << std::hex << at;
    }
    for (const std::size_t word : map.pointerWords) EXPECT_EQ(ReadWord(afterMove, word), RomAddressOf(to));
    ASSERT_EQ(Run({"extract", "@game.gba", Hex(to), "-o", "@moved.bin"}).exitCode, 0);
    EXPECT_EQ(Read("moved.bin"), noisy);
    EXPECT_EQ(Read("game.gba.bak"), rom_.bytes);  // kept from the first write
}

TEST_F(RomCommandTest, BadInputIsSaidAndTheRomStaysAsItWas)
{
    Write("short.gba", std::vector<std::uint8_t>(100, 0));
    Write("data.bin", test::MakeMapData(2048, 4));
    // Half the image plus 16 is 8,388,608 + 16 = 8,388,624 bytes, the number the message about
    // free space must show. No --compress is given with it, so the size is that of the file.
    Write("huge.bin", std::vector<std::uint8_t>(rom_.bytes.size() / 2 + 16, 0x5A));
    std::filesystem::create_directory(Path("folder.gba"));
    const std::string map = Hex(rom_.referenced[0].offset);
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // Each case names arguments and a part of the message they must cause. Some sit just beyond a
    // limit: 0x1002 leaves 2 when divided by 4, and 12 raw bytes from 8 before the end run 4 bytes
    // too far.
    const Case cases[] = {
        {{"list", "@short.gba"}, "100 bytes long"},
        {{"list", "@folder.gba"}, "not a regular file"},
        {{"list", "@missing.gba"}, "There is no such file."},
        {{"extract", "@game.gba", "0x2000000", "-o", "@out.bin"}, "past the end"},
        {{"extract", "@game.gba", "0x1002", "-o", "@out.bin"}, "not a multiple of 4"},
        {{"extract", "@game.gba", "0x1000", "-o", "@out.bin"}, "No compressed data at 0x1000"},
        {{"extract", "@game.gba", "zz", "-o", "@out.bin"}, "\"zz\" is no offset"},
        {{"extract", "@game.gba", Hex(rom_.bytes.size() - 8), "-o", "@out.bin", "--raw", "12"}, "past the end"},
        {{"extract", "@game.gba", map}, "-o OUT"},
        {{"extract", "@game.gba", map, "-o", "@game.gba"}, "would replace the ROM image itself"},
        {{"insert", "@game.gba", "@huge.bin", "--free", "--repoint", map}, "No free space: 8,388,624 bytes"},
        {{"insert", "@game.gba", "@data.bin", "--at", Hex(rom_.referenced[1].offset)}, "in use"},
        {{"insert", "@game.gba", "@data.bin", "--at", "0x80"}, "inside the ROM header"},
        {{"insert", "@game.gba", "@data.bin", "--at", "0x1000", "--free"}, "either --at OFFSET or --free"},
        {{"insert", "@game.gba", "@data.bin", "--free", "--compress", "zip"}, "lz77 or rle"},
        {{"insert", "@game.gba", "@data.bin", "--free", "--free-byte", "7"}, "ff or 00"},
        {{"insert", "@game.gba", "@missing.bin", "--free"}, "Cannot read"},
        {{"list", "@game.gba", "--fast"}, "Unknown option \"--fast\""},
        {{"list", "@game.gba", "--all=yes"}, "Unknown option \"--all=yes\"."},
        {{"list", "@game.gba", "--all", "--all"}, "The option \"--all\" is given twice."},
        {{"extract", "@game.gba", map, "-o"}, "The option \"-o\" needs a value."},
        {{"list", "@game.gba", "@other.gba"}, "Expected 1 argument besides the options, got 2."},
        {{"squash", "@game.gba"}, "Usage:\n  quil rom list GAME.gba [--all]\n  quil rom extract"},
        {{}, "Usage:\n  quil rom list"},
    };
    for (const Case& c : cases) {
        const Ran ran = Run(c.args);
        EXPECT_EQ(ran.exitCode, 1) << c.said;
        EXPECT_NE(ran.err.find(c.said), std::string::npos) << c.said << ": " << ran.err;
        EXPECT_EQ(ran.out, "");
        // Compared after every case, so that a change to the image is reported with the case that
        // caused it.
        EXPECT_EQ(Read("game.gba"), rom_.bytes) << c.said;
    }
    // Checked once after the loop: no refused extraction may leave an output file, and no refused
    // insertion a backup.
    EXPECT_FALSE(std::filesystem::exists(Path("out.bin")));
    EXPECT_FALSE(std::filesystem::exists(Path("game.gba.bak")));
}

TEST_F(RomCommandTest, AReadOnlyRomIsRefused)
{
    Write("data.bin", test::MakeMapData(2048, 4));
    // Replaces all permissions with reading by the owner, so the image can still be loaded and
    // compared but not written.
    std::filesystem::permissions(Path("game.gba"), std::filesystem::perms::owner_read);
    const Ran ran = Run({"insert", "@game.gba", "@data.bin", "--free", "--compress", "lz77"});
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_NE(ran.err.find("read-only"), std::string::npos) << ran.err;
    EXPECT_EQ(Read("game.gba"), rom_.bytes);
}

// The whole program, as a user runs it.
TEST_F(RomCommandTest, TheProgramListsAndInserts)
{
    // The program gets its arguments without the fixture's help, so "@" names don't work here and
    // full paths are passed. The leading "rom" selects the command, which the direct calls leave
    // out. The wait ends after 20 seconds.
    const auto run = [](const QStringList& arguments) {
        QProcess program;
        program.start(QStringLiteral(QUIL_EXECUTABLE), arguments);
        EXPECT_TRUE(program.waitForFinished(20000));
        return std::pair{program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput())};
    };
    const QString game = QString::fromStdString(Path("game.gba"));
    const auto [listed, table] = run({"rom", "list", game});
    EXPECT_EQ(listed, 0);
    // One line end per referenced block: the table has no heading and no closing line.
    EXPECT_EQ(table.count(QLatin1Char('\n')), static_cast<qsizetype>(rom_.referenced.size()));
    Write("data.bin", test::MakeMapData(2048, 4));
    const auto [inserted, said] =
        run({"rom", "insert", game, QString::fromStdString(Path("data.bin")), "--free", "--compress", "lz77"});
    EXPECT_EQ(inserted, 0);
    // Offsets in a 16 MiB image need at most six hex digits, so the two zeros after "0x" can only
    // come from padding.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Written at 0x00"))) << said.toStdString();
    const auto [refused, nothing] = run({"rom", "list", QString::fromStdString(Path("none.gba"))});
    EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace quil
