/*
 * Takes items out of a ROM file and writes changed data back, following each item's origin through
 * the whole trip. ReadRomItem gives the data and an origin, and WriteBackIntoRom uses that origin
 * to find the old place in the file on disk. When the data move, the origin is updated, so a later
 * write must be given the same origin object. The tests compare the file before and after to see
 * that no other bytes changed.
 */
#include "files/AtomicFileWrite.h"
#include "rom/BlockScanner.h"
#include "rom/RomBlock.h"
#include "rom/RomItem.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/RomWriteBack.h"
#include "rom/SyntheticRom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quil {
namespace {

class RomWriteBackTest : public ::testing::Test {
protected:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("quil_writeback_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from folder_, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::string path_ = (folder_ / "game.gba").string();
    const test::SyntheticRom rom_ = test::MakeSyntheticRom(std::size_t{8} << 20);

    void SetUp() override
    {
        std::filesystem::create_directories(folder_);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a file
        // that was not written.
        ASSERT_FALSE(WriteFileAtomically(path_, rom_.bytes));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::vector<std::uint8_t> Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(RomWriteBackTest, AnItemReadWrittenMovedAndWrittenAgainFollowsItsData)
{
    const test::PlantedBlock& map = rom_.referenced[1];  // 64 x 64, LZ77, one pointer
    // Without a length the item is read as a compressed stream, whose end the decoder finds. The
    // raw test further down passes 64 instead.
    RomItemRead read = ReadRomItem(rom_.bytes, path_, map.offset, std::nullopt);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.data, map.data);
    EXPECT_EQ(read.origin.compression, CompressionKind::Lz77);
    EXPECT_EQ(read.origin.storedLength, map.packedBytes);
    EXPECT_EQ(RomItemName(read.origin), "game.gba @ " + FormatRomOffset(map.offset));

    // Noise packs larger: it moves, and the pointer with it.
    const std::vector<std::uint8_t> noisy = test::MakeTileData(map.data.size(), 31);
    RomItemOrigin origin = read.origin;
    // The origin is changed by this call: afterwards its offset is the new place in free space.
    // The second write below depends on that.
    const RomWriteBackOutcome moved = WriteBackIntoRom(origin, noisy, 0xFF, rom_.freeStart, WriteFileAtomically);
    ASSERT_TRUE(moved.written) << moved.message;
    EXPECT_GE(origin.offset, rom_.freeStart);
    EXPECT_NE(moved.message.find("; 1 pointer repointed"), std::string::npos) << moved.message;
    const std::vector<std::uint8_t> afterMove = Read(path_);
    // Measured before the second write, because the smaller stream written then would give a
    // shorter length than the space the item owns.
    const std::size_t movedSpace = BlockSpace(ReadRomStream(afterMove, origin.offset).streamLength);
    EXPECT_EQ(ReadWord(afterMove, map.pointerWords[0]), RomAddressOf(origin.offset));
    EXPECT_EQ(ReadRomStream(afterMove, origin.offset).bytes, noisy);

    // Written again where it is now, smaller: in place, no pointer changes.
    const RomWriteBackOutcome again = WriteBackIntoRom(origin, map.data, 0xFF, rom_.freeStart, WriteFileAtomically);
    ASSERT_TRUE(again.written) << again.message;
    EXPECT_NE(again.message.find("; 0 pointers repointed"), std::string::npos);
    const std::vector<std::uint8_t> afterAgain = Read(path_);
    EXPECT_EQ(ReadRomStream(afterAgain, origin.offset).bytes, map.data);
    for (const std::size_t at : test::DifferingBytes(afterMove, afterAgain))
        EXPECT_TRUE(at >= origin.offset && at < origin.offset + movedSpace) << std::hex << at;
    // The backup still holds the image from before the first write, although two writes have been
    // made.
    EXPECT_EQ(Read(path_ + ".bak"), rom_.bytes);
}

TEST_F(RomWriteBackTest, RawDataGoBackRawOfTheirLength)
{
    // Lies 0x1000 bytes into the free space, away from the planted blocks, so no stream or pointer
    // is touched.
    const std::size_t at = rom_.freeStart + 0x1000;
    RomItemRead read = ReadRomItem(rom_.bytes, path_, at, 64);
    ASSERT_TRUE(read.error.empty());
    std::vector<std::uint8_t> data(64, 0x12);
    ASSERT_TRUE(WriteBackIntoRom(read.origin, data, 0xFF, rom_.freeStart, WriteFileAtomically).written);
    const std::vector<std::uint8_t> after = Read(path_);
    for (const std::size_t k : test::DifferingBytes(rom_.bytes, after)) EXPECT_TRUE(k >= at && k < at + 64);
    // The loop above would also pass if nothing had changed, so this line proves that the data
    // arrived.
    EXPECT_EQ(after[at], 0x12);
}

TEST_F(RomWriteBackTest, AnImageChangedSinceTheOpenIsNotWritten)
{
    const test::PlantedBlock& map = rom_.referenced[0];
    RomItemOrigin origin = ReadRomItem(rom_.bytes, path_, map.offset, std::nullopt).origin;
    std::vector<std::uint8_t> changed = rom_.bytes;
    // Overwrites the first byte of the stream's header on disk, while the origin still describes
    // the block as it was read.
    changed[map.offset] = 0;  // no stream there any more
    ASSERT_FALSE(WriteFileAtomically(path_, changed));
    const RomWriteBackOutcome outcome = WriteBackIntoRom(origin, map.data, 0xFF, rom_.freeStart, WriteFileAtomically);
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.message.find("changed since"), std::string::npos) << outcome.message;
    // The refused write must leave the altered file as it is, neither writing the item nor
    // bringing back the bytes it was read from.
    EXPECT_EQ(Read(path_), changed);
}

}  // namespace
}  // namespace quil
