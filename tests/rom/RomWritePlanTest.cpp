/*
 * Checks the planning of a ROM write apart from any file. A request names the new data, the old
 * space and where the search for free space starts; PlanRomWrite answers with a list of changes or
 * an error. The tests apply the changes to a copy of the image and look at which bytes differ,
 * where the pointers lead and whether the old space was freed. The last tests cover the checks of
 * RomChangeList and the texts and number parsing used for offsets.
 */
#include "convert/Lz77Compressor.h"
#include "convert/RunLengthCompressor.h"
#include "rom/BlockScanner.h"
#include "rom/RomBlock.h"
#include "rom/RomImage.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/RomWritePlan.h"
#include "rom/SyntheticRom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quil {
namespace {

// The end is exclusive: offset 0x200 with length 4 covers 0x200 to 0x203, and 0x204 is outside.
bool Within(std::size_t at, std::size_t offset, std::size_t length)
{
    return at >= offset && at < offset + length;
}

class RomWritePlanTest : public ::testing::Test {
protected:
    const test::SyntheticRom rom_ = test::MakeSyntheticRom(std::size_t{16} << 20);
    // Refers to an element inside rom_, so it must stay declared after rom_ and is valid as long
    // as the fixture lives.
    const test::PlantedBlock& map_ = rom_.referenced[0];  // a 32 x 32 map with three pointers

    RomWriteRequest Request(std::vector<std::uint8_t> data) const
    {
        RomWriteRequest request;
        request.data = std::move(data);
        request.old = RomSpace{map_.offset, map_.packedBytes};
        // The search for free space starts behind the last block that a pointer leads to, found by
        // scanning the unchanged image. Placement is left at its default; the tests that ask for a
        // fixed offset set it themselves.
        request.freeFrom = EndOfBlocks(ScanRomBlocks(rom_.bytes, RomPointerIndex(rom_.bytes), false));
        return request;
    }
    // Starts from the fixture's own image. A test that plans against an altered copy must apply
    // the changes to that copy instead.
    std::vector<std::uint8_t> Apply(const RomWritePlan& plan) const { return plan.changes.AppliedTo(rom_.bytes); }
};

TEST_F(RomWritePlanTest, SmallerDataGoInPlaceAndOnlyTheOldSpaceChanges)
{
    std::vector<std::uint8_t> edited = map_.data;
    std::fill(edited.begin(), edited.begin() + 256, 0);  // compresses better
    const std::vector<std::uint8_t> stream = *CompressLz77(edited);
    // Makes sure the case is the intended one: a stream larger than the old space would have to
    // move, and the checks below would fail for the wrong reason.
    ASSERT_LE(stream.size(), BlockSpace(map_.packedBytes));
    const RomWritePlanned planned = PlanRomWrite(rom_.bytes, Request(stream));
    ASSERT_TRUE(planned.plan) << planned.error;
    EXPECT_EQ(planned.plan->offset, map_.offset);
    EXPECT_EQ(planned.plan->pointersRepointed, 0u);
    const std::vector<std::uint8_t> after = Apply(*planned.plan);
    for (const std::size_t at : test::DifferingBytes(rom_.bytes, after))
        EXPECT_TRUE(Within(at, map_.offset, BlockSpace(map_.packedBytes))) << std::hex << at;
    EXPECT_EQ(ReadRomStream(after, map_.offset).bytes, edited);
    // The part of the old space behind the shorter stream must be filled with the free byte. With
    // a space of 200 bytes and a stream of 150, these are the last 50 bytes.
    const auto rest = std::span(after).subspan(map_.offset + stream.size(), BlockSpace(map_.packedBytes) - stream.size());
    EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](std::uint8_t b) { return b == 0xFF; }));
}

TEST_F(RomWritePlanTest, LargerDataGoToFreeSpaceWithEveryPointerChanged)
{
    // Runs the move once for each free byte, since the byte decides both where a free run is found
    // and what the old space is filled with.
    for (const std::uint8_t freeByte : {std::uint8_t{0xFF}, std::uint8_t{0x00}}) {
        std::vector<std::uint8_t> rom = rom_.bytes;
        // Free space of zeros only at the end, when zero is the free byte.
        if (freeByte == 0) std::fill(rom.end() - 0x10000, rom.end(), 0);
        std::vector<std::uint8_t> edited = test::MakeTileData(map_.data.size(), 77);  // compresses worse
        // The request carries a finished stream, so the planner does not depend on the format;
        // run-length data are placed and repointed like LZ77 data.
        const std::vector<std::uint8_t> stream = *CompressRunLength(edited);
        RomWriteRequest request = Request(stream);
        request.freeByte = freeByte;
        const RomWritePlanned planned = PlanRomWrite(rom, request);
        ASSERT_TRUE(planned.plan) << planned.error;
        const std::size_t to = planned.plan->offset;
        // In the pass with zeros the new place must lie in the last 0x10000 bytes, the part the
        // test has just cleared. Otherwise anything from freeStart on will do.
        EXPECT_GE(to, freeByte == 0 ? rom.size() - 0x10000 : rom_.freeStart);
        EXPECT_EQ(planned.plan->pointersRepointed, map_.pointerWords.size());
        const std::vector<std::uint8_t> after = planned.plan->changes.AppliedTo(rom);
        for (const std::size_t at : test::DifferingBytes(rom, after)) {
            // A byte may differ in three places: in one of the four-byte pointer words, in the new
            // stream or in the old space. A change elsewhere would damage unrelated data.
            const bool pointer = std::any_of(map_.pointerWords.begin(), map_.pointerWords.end(),
                                             [at](std::size_t word) { return Within(at, word, 4); });
            EXPECT_TRUE(pointer || Within(at, to, stream.size()) || Within(at, map_.offset, BlockSpace(map_.packedBytes)))
                << std::hex << at;
        }
        for (const std::size_t word : map_.pointerWords) EXPECT_EQ(ReadWord(after, word), RomAddressOf(to));
        // A pointer left on the old offset would now lead to free bytes, so none may remain.
        EXPECT_TRUE(FindPointersTo(after, map_.offset).empty());
        EXPECT_EQ(ReadRomStream(after, to).bytes, edited);
        const auto old = std::span(after).subspan(map_.offset, BlockSpace(map_.packedBytes));
        EXPECT_TRUE(std::all_of(old.begin(), old.end(), [freeByte](std::uint8_t b) { return b == freeByte; }));
    }
}

TEST_F(RomWritePlanTest, WithoutFreeSpaceLongEnoughNothingIsPlanned)
{
    // Asks for four bytes more than lie between freeStart and the end of the image, so even the
    // whole free tail is too short.
    RomWriteRequest request = Request(std::vector<std::uint8_t>(rom_.bytes.size() - rom_.freeStart + 4, 1));
    const RomWritePlanned planned = PlanRomWrite(rom_.bytes, request);
    EXPECT_FALSE(planned.plan);
    EXPECT_NE(planned.error.find(GroupThousands(request.data.size()) + " bytes"), std::string::npos) << planned.error;
}

TEST_F(RomWritePlanTest, OffsetsAskedForAreChecked)
{
    struct Case {
        std::size_t at;
        const char* said;
    };
    const std::size_t end = rom_.bytes.size();
    // Each offset breaks one rule for the 64 bytes of data. At end - 4 the start is inside the
    // image but 60 bytes would fall outside, while end + 0x100 starts outside already. The last
    // one is the place of another planted block.
    const Case cases[] = {
        {rom_.freeStart + 2, "not a multiple of 4"},
        {0x40, "inside the ROM header"},
        {end - 4, "past the end"},
        {end + 0x100, "past the end"},
        {rom_.referenced[1].offset, "in use"},
    };
    for (const Case& c : cases) {
        RomWriteRequest request = Request(std::vector<std::uint8_t>(64, 7));
        request.placement = RomPlacement::At;
        request.at = c.at;
        const RomWritePlanned planned = PlanRomWrite(rom_.bytes, request);
        EXPECT_FALSE(planned.plan) << std::hex << c.at;
        EXPECT_NE(planned.error.find(c.said), std::string::npos) << planned.error;
    }
}

TEST_F(RomWritePlanTest, AnOffsetInFreeSpaceOrTheOldSpaceIsTaken)
{
    // The second offset overlaps the block being replaced: its first four bytes are freed and the
    // new data start right behind them. Freeing the old space must therefore leave the 64 new
    // bytes alone, which the comparison below would show.
    for (const std::size_t at : {rom_.freeStart + 0x1000, map_.offset + 4}) {
        RomWriteRequest request = Request(std::vector<std::uint8_t>(64, 7));
        request.placement = RomPlacement::At;
        request.at = at;
        const RomWritePlanned planned = PlanRomWrite(rom_.bytes, request);
        ASSERT_TRUE(planned.plan) << planned.error;
        const std::vector<std::uint8_t> after = Apply(*planned.plan);
        EXPECT_EQ(after[map_.offset], 0xFF);  // the old block is freed either way
        EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + static_cast<std::ptrdiff_t>(at),
                                            after.begin() + static_cast<std::ptrdiff_t>(at + 64)),
                  request.data);
        EXPECT_EQ(ReadWord(after, map_.pointerWords[0]), RomAddressOf(at));
    }
}

TEST(RomChangeListTest, ChangesOverEachOtherTheHeaderOrPastTheEndAreRefused)
{
    struct Case {
        std::vector<RomChange> changes;
        const char* said;
    };
    // In the first case the data cover 0x200 to 0x20F and the pointer 0x20C to 0x20F, so the last
    // four bytes clash. In the second, the freed space starts at 0xBC, four bytes before the
    // header ends at 0xC0. In the third, 0x3FC + 8 is 0x404, beyond the image size of 0x400.
    const Case cases[] = {
        {{{RomChangeRole::Data, 0x200, std::vector<std::uint8_t>(16, 1)},
          {RomChangeRole::Pointer, 0x20C, std::vector<std::uint8_t>(4, 2)}},
         "A pointer at 0x20C would change bytes of the new data at 0x200."},
        {{{RomChangeRole::Freed, 0xBC, std::vector<std::uint8_t>(8, 1)}}, "The freed space at 0xBC would change the header."},
        {{{RomChangeRole::Data, 0x3FC, std::vector<std::uint8_t>(8, 1)}}, "would run past the end"},
    };
    for (const Case& c : cases) {
        RomChangeList list;
        // Add takes conflicting changes without complaint; the conflict is reported by Check,
        // which is also given the image size.
        for (const RomChange& change : c.changes) list.Add(change);
        const auto problem = list.Check(0x400);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.said), std::string::npos) << *problem;
    }
}

TEST(RomTextTest, OffsetsAndTheWriteReport)
{
    // The report pads the offset to eight hex digits and groups the byte count by thousands,
    // whereas FormatRomOffset gives this six-digit offset without padding.
    EXPECT_EQ(DescribeRomWrite(0x812340, 1236, 3), "Written at 0x00812340 (1,236 bytes); 3 pointers repointed");
    EXPECT_EQ(FormatRomOffset(0x1A2B3C), "0x1A2B3C");
    struct Case {
        const char* text;
        std::optional<std::size_t> offset;
    };
    // Offsets are hexadecimal with or without a prefix, in either letter case. The whole text must
    // be digits after the prefix, so a bare prefix, a sign, a leading space or a stray letter
    // gives no offset.
    const Case cases[] = {{"0x1a2b3c", 0x1A2B3C}, {"1A2B3C", 0x1A2B3C}, {"0X10", 0x10}, {"", std::nullopt},
                          {"0x", std::nullopt}, {"12g", std::nullopt}, {"-4", std::nullopt}, {" 10", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseRomOffset(c.text), c.offset) << c.text;
    // A byte count without a prefix is decimal, unlike an offset, where the same digits would be
    // read as hexadecimal. With 0x in front it is hexadecimal too, so 0x100 is 256.
    EXPECT_EQ(ParseByteCount("1236"), 1236u);
    EXPECT_EQ(ParseByteCount("0x100"), 256u);
}

}  // namespace
}  // namespace quil
