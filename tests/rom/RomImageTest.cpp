/*
 * Checks how a ROM image is taken from bytes or from a file, and how it is saved. The first tests
 * hand byte vectors to RomImage::FromBytes and look at the header fields, the complement and the
 * size limits. The RomFileTest cases do the same through real files in a temporary folder, where
 * ReadRomFile must refuse unsuitable paths and SaveRomFile must keep a backup. A load gives either
 * an image or an error text, so the tests look at both.
 */
#include "files/AtomicFileWrite.h"
#include "rom/RomFile.h"
#include "rom/RomImage.h"
#include "rom/SyntheticRom.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quil {
namespace {

TEST(RomImageTest, ReadsTheHeaderOfAnImageMadeWithIt)
{
    const RomImageLoad load = RomImage::FromBytes(test::MakeSyntheticRom(std::size_t{4} << 20).bytes);
    ASSERT_TRUE(load.image) << load.error;
    EXPECT_EQ(load.image->Title(), "QUIL TESTROM");
    EXPECT_EQ(load.image->GameCode(), "QTST");
    EXPECT_TRUE(load.image->FixedByteHolds());
    EXPECT_TRUE(load.image->ComplementHolds());
}

TEST(RomImageTest, ComplementOfAZeroHeaderIsMinusTheBias)
{
    const std::vector<std::uint8_t> zeros(kRomHeaderBytes, 0);
    // The complement is minus the sum of the header bytes, less 0x19, kept to eight bits. For a
    // sum of 0 that is 256 - 25 = 231, or 0xE7; the single 1 in the title below lowers it to 0xE6.
    EXPECT_EQ(ComputeHeaderComplement(zeros), 0xE7);
    std::vector<std::uint8_t> one = zeros;
    one[kRomTitleOffset] = 1;
    one[kRomComplementOffset] = 0x55;  // the complement itself is not summed
    EXPECT_EQ(ComputeHeaderComplement(one), 0xE6);
}

TEST(RomImageTest, StaleComplementAndFixedByteAreToldAndTheImageStillOpens)
{
    std::vector<std::uint8_t> bytes = test::MakeSyntheticRom(std::size_t{4} << 20).bytes;
    // Flipping one title bit shifts the header sum while the stored complement stays, so the two
    // no longer agree. Neither fault may stop the image from loading.
    bytes[kRomTitleOffset] ^= 1;
    bytes[kRomFixedByteOffset] = 0;
    const RomImageLoad load = RomImage::FromBytes(bytes);
    ASSERT_TRUE(load.image);
    EXPECT_FALSE(load.image->ComplementHolds());
    EXPECT_FALSE(load.image->FixedByteHolds());
}

TEST(RomImageTest, SizesOutsideTheLimitsAreRefusedWithTheSize)
{
    struct Case {
        std::size_t size;
        const char* said;  // empty when the size is taken
    };
    // 192 bytes is the smallest size taken and kMostRomBytes the largest; their neighbours on the
    // outer side must be refused.
    const Case cases[] = {{0, "0 bytes"},   {191, "191 bytes"}, {192, ""},
                          {kMostRomBytes, ""}, {kMostRomBytes + 1, "33,554,433 bytes"}};
    for (const Case& c : cases) {
        const RomImageLoad load = RomImage::FromBytes(std::vector<std::uint8_t>(c.size, 0xFF));
        EXPECT_EQ(load.image.has_value(), std::string(c.said).empty()) << c.size;
        // Searching for an empty text succeeds in any string, so for the accepted sizes this line
        // checks nothing; the line above decides those.
        EXPECT_NE(load.error.find(c.said), std::string::npos) << load.error;
    }
}

class RomFileTest : public ::testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("quil_romfile_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override
    {
        std::error_code ignored;
        // Gives back the rights that the read-only test takes away before the folder is removed.
        // Most tests never make game.gba, which is why the error is ignored.
        std::filesystem::permissions(folder_ / "game.gba", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = (folder_ / name).string();
        EXPECT_FALSE(WriteFileAtomically(path, bytes));
        return path;
    }
    static std::vector<std::uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads raw bytes without skipping white space. A file that cannot be opened gives an
        // empty vector, not a failure.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(RomFileTest, ReadsAWholeImage)
{
    const std::vector<std::uint8_t> bytes = test::MakeSyntheticRom(std::size_t{4} << 20).bytes;
    const RomImageLoad load = ReadRomFile(Write("game.gba", bytes));
    ASSERT_TRUE(load.image) << load.error;
    // The form of std::equal with four iterators also compares the lengths, so a cut-off read
    // would fail.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), load.image->Bytes().begin(), load.image->Bytes().end()));
}

TEST_F(RomFileTest, RefusesWhatIsNoImageWithAReason)
{
    const std::string tooLong = (folder_ / "long.gba").string();
    std::ofstream(tooLong).close();
    // Extending the empty file gives it a length of 40 MiB, or 41,943,040 bytes, without the test
    // having to hold or write that much data.
    std::filesystem::resize_file(tooLong, std::size_t{40} << 20);
    EXPECT_NE(ReadRomFile(tooLong).error.find("41,943,040 bytes long"), std::string::npos);
    EXPECT_NE(ReadRomFile(Write("short.gba", std::vector<std::uint8_t>(100, 1))).error.find("100 bytes long"),
              std::string::npos);
    HostileFiles hostile;
    // Opening a FIFO for reading can block until a writer appears, so the loader must return with
    // an error here instead of waiting.
    for (const HostileKind kind : {HostileKind::Fifo, HostileKind::Folder, HostileKind::DanglingLink}) {
        const RomImageLoad load = ReadRomFile(hostile.Make(kind, std::string(NameOf(kind)) + ".gba"));
        EXPECT_FALSE(load.image) << NameOf(kind);
        EXPECT_FALSE(load.error.empty()) << NameOf(kind);
    }
}

TEST_F(RomFileTest, SaveKeepsTheFirstBackupAndWritesTheImage)
{
    const std::vector<std::uint8_t> first(1024, 1), second(1024, 2), third(1024, 3);
    const std::string path = Write("game.gba", first);
    ASSERT_FALSE(SaveRomFile(path, second, WriteFileAtomically));
    ASSERT_FALSE(SaveRomFile(path, third, WriteFileAtomically));
    EXPECT_EQ(Read(path), third);
    // The second save finds a backup already there and must leave it: the backup holds the bytes
    // from before the first save, not those of second.
    EXPECT_EQ(Read(RomBackupPath(path)), first);
}

TEST_F(RomFileTest, ReadOnlyFileIsRefusedAndLeftAsItWas)
{
    const std::vector<std::uint8_t> old(1024, 1);
    const std::string path = Write("game.gba", old);
    // The folder stays writable, and replacing a file by renaming needs rights on the folder
    // rather than on the file. The refusal therefore has to come from looking at the file's own
    // permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto problem = SaveRomFile(path, std::vector<std::uint8_t>(1024, 2), WriteFileAtomically);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("read-only"), std::string::npos);
    EXPECT_EQ(Read(path), old);
    // The refusal must come before the backup is made, or a rejected save would leave a new file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(RomBackupPath(path)));
}

}  // namespace
}  // namespace quil
