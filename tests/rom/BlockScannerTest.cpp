/*
 * Plants compressed streams in synthetic ROM images and checks what ScanRomBlocks, RomPointerIndex
 * and FindPointersTo make of them. The size-parameterised test compares a full scan with the list
 * of planted blocks. The tests after it build one special image each, mostly through OneStream,
 * which plants a stream and a pointer to it before scanning. Several cases read the same offset
 * with ReadRomStream too, to tell the scanner's own limits from those of the decoder.
 */
#include "convert/Lz77Compressor.h"
#include "convert/ReferenceDecoder.h"
#include "rom/BlockScanner.h"
#include "rom/RomPointers.h"
#include "rom/SyntheticRom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quil {
namespace {

// The result points into the caller's vector, so it must not outlive it. With a temporary such as
// image.Scan() it may be tested for null within the same expression but not kept.
const RomBlock* FindAt(const std::vector<RomBlock>& blocks, std::size_t offset)
{
    const auto found = std::find_if(blocks.begin(), blocks.end(), [offset](const RomBlock& b) { return b.offset == offset; });
    return found == blocks.end() ? nullptr : &*found;
}

void PutWord(std::vector<std::uint8_t>& rom, std::size_t at, std::uint32_t value)
{
    // Stores the lowest byte first: 0x11223344 becomes 44 33 22 11. The caller must leave four
    // bytes of room at the offset, as nothing is checked here.
    for (int k = 0; k < 4; ++k) rom[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

class BlockScannerSizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BlockScannerSizes, FindsEveryPlantedBlockWithItsPointersAndNothingElse)
{
    const test::SyntheticRom rom = test::MakeSyntheticRom(GetParam());
    const RomPointerIndex pointers(rom.bytes);
    const std::vector<RomBlock> blocks = ScanRomBlocks(rom.bytes, pointers, false);
    // Equal counts, together with finding each planted offset below, leave no room for an extra
    // block in the list.
    ASSERT_EQ(blocks.size(), rom.referenced.size());
    for (const test::PlantedBlock& planted : rom.referenced) {
        const RomBlock* block = FindAt(blocks, planted.offset);
        ASSERT_TRUE(block) << std::hex << planted.offset;
        EXPECT_EQ(block->kind, planted.kind);
        EXPECT_EQ(block->unpackedBytes, planted.data.size());
        EXPECT_EQ(block->packedBytes, planted.packedBytes);
        EXPECT_EQ(block->pointers, planted.pointerWords.size());
        // Compares whole vectors, so the order of the pointer offsets counts as well as their
        // number.
        EXPECT_EQ(FindPointersTo(rom.bytes, planted.offset), planted.pointerWords);
        // An independent reading of the format agrees on the bytes and the length.
        const auto stream = std::span(rom.bytes).subspan(planted.offset);
        const auto reference = planted.kind == CompressionKind::Lz77 ? test::ReferenceDecodeLz77(stream)
                                                                     : test::ReferenceDecodeRunLength(stream);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->consumed, block->packedBytes);
        EXPECT_EQ(ReadRomStream(rom.bytes, planted.offset).bytes, planted.data);
    }
    EXPECT_FALSE(FindAt(blocks, rom.unreferenced.offset));
    EXPECT_LE(EndOfBlocks(blocks), rom.freeStart);
    // With true as the last argument the scan also lists streams that no pointer leads to; the
    // unreferenced block must appear here with zero pointers, though it was absent above.
    const std::vector<RomBlock> all = ScanRomBlocks(rom.bytes, pointers, true);
    for (const test::PlantedBlock& planted : rom.referenced) EXPECT_TRUE(FindAt(all, planted.offset));
    const RomBlock* unreferenced = FindAt(all, rom.unreferenced.offset);
    ASSERT_TRUE(unreferenced);
    EXPECT_EQ(unreferenced->pointers, 0u);
    EXPECT_EQ(unreferenced->unpackedBytes, rom.unreferenced.data.size());
}

INSTANTIATE_TEST_SUITE_P(RomSizes, BlockScannerSizes,
                         ::testing::Values(std::size_t{4} << 20, std::size_t{16} << 20, std::size_t{32} << 20));

// A small image with one stream planted in the free space and a pointer to it.
struct OneStream {
    std::vector<std::uint8_t> rom = test::MakeSyntheticRom(std::size_t{4} << 20).bytes;
    std::size_t at = std::size_t{3} << 20;
    // By default the pointer sits at 0x2FFF00, 0x100 bytes before the stream at 0x300000. A stream
    // longer than 1 MiB would not fit behind that offset in the 4 MiB image.
    explicit OneStream(const std::vector<std::uint8_t>& stream, std::size_t pointerAt = (std::size_t{3} << 20) - 0x100)
    {
        std::copy(stream.begin(), stream.end(), rom.begin() + static_cast<std::ptrdiff_t>(at));
        PutWord(rom, pointerAt, RomAddressOf(at));
    }
    std::vector<RomBlock> Scan() const { return ScanRomBlocks(rom, RomPointerIndex(rom), false); }
};

TEST(BlockScannerTest, TakesStatedSizesFrom32BytesTo64KiBOnly)
{
    // Each limit is tried on both sides: 31 and 65537 must be left out, 32 and 65536 listed.
    for (const std::size_t size : {std::size_t{31}, std::size_t{32}, std::size_t{65536}, std::size_t{65537}}) {
        const OneStream image(*CompressLz77(test::MakeTileData(size, 3)));
        const bool listed = FindAt(image.Scan(), image.at) != nullptr;
        EXPECT_EQ(listed, size >= 32 && size <= 65536) << size;
        // The reader takes all four sizes, so a size missing from the scan was turned down by the
        // scanner's limits and not by a broken stream.
        EXPECT_TRUE(ReadRomStream(image.rom, image.at).ok()) << size;
    }
}

TEST(BlockScannerTest, StreamsThatClaimTooMuchOrRunPastTheEndAreNoBlocks)
{
    // The long header form, stating 16 MiB.
    const OneStream huge({0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x41, 0x42, 0x43});
    EXPECT_FALSE(FindAt(huge.Scan(), huge.at));
    EXPECT_EQ(ReadRomStream(huge.rom, huge.at).status, DecompressStatus::TooLarge);

    // A whole stream moved so that its last bytes would lie past the end.
    std::vector<std::uint8_t> rom = test::MakeSyntheticRom(std::size_t{4} << 20).bytes;
    const std::vector<std::uint8_t> stream = *CompressLz77(test::MakeMapData(2048, 5));
    // Keeps about half the stream inside the image, rounded up to a multiple of 4 so that the
    // start stays word-aligned. A stream of 301 bytes would give 150, rounded up to 152, and start
    // 152 bytes before the end.
    const std::size_t at = rom.size() - (stream.size() / 2 + 3) / 4 * 4;
    std::copy_n(stream.begin(), rom.size() - at, rom.begin() + static_cast<std::ptrdiff_t>(at));
    PutWord(rom, 0x2000, RomAddressOf(at));
    // Unreferenced streams are asked for too, so the block cannot be missing merely because its
    // pointer was overlooked.
    EXPECT_FALSE(FindAt(ScanRomBlocks(rom, RomPointerIndex(rom), true), at));
    EXPECT_EQ(ReadRomStream(rom, at).status, DecompressStatus::Truncated);
}

TEST(BlockScannerTest, APointerInTheLastWordOfTheImageCounts)
{
    const std::vector<std::uint8_t> stream = *CompressLz77(test::MakeMapData(2048, 9));
    // The pointer goes to 0x3FFFFC, the last offset where four bytes still fit; a search loop that
    // stops one word early would miss it.
    OneStream image(stream, (std::size_t{4} << 20) - 4);
    const std::vector<RomBlock> blocks = image.Scan();
    const RomBlock* block = FindAt(blocks, image.at);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->pointers, 1u);
    EXPECT_EQ(FindPointersTo(image.rom, image.at), std::vector<std::size_t>{image.rom.size() - 4});
}

TEST(BlockScannerTest, PointersPastTheEndOrIntoAPartWordAreNone)
{
    // 1026 bytes are 256 whole words and two bytes over, so a search that reads a word at 1024
    // would run outside the vector.
    std::vector<std::uint8_t> rom(1026, 0);
    PutWord(rom, 0x100, RomAddressOf(1026));  // one past the end
    rom[1024] = 0x00;  // the last two bytes make no word
    const RomPointerIndex index(rom);
    EXPECT_TRUE(index.Targets().empty());
    EXPECT_TRUE(FindPointersTo(rom, 1026).empty());
}

}  // namespace
}  // namespace quil
