#include "rom/FreeSpace.h"
#include "rom/RomImage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quil {
namespace {

TEST(FreeSpaceTest, FindsTheFirstAlignedRunLongEnough)
{
    // 0x400 bytes: used up to 0x200, then runs of the free byte broken at 0x242 and 0x301.
    std::vector<std::uint8_t> rom(0x400, 0xFF);
    std::fill(rom.begin(), rom.begin() + 0x200, 0x12);
    rom[0x242] = 0;
    rom[0x301] = 0;
    struct Case {
        std::size_t length;
        std::size_t from;
        std::optional<std::size_t> found;
    };
    const Case cases[] = {
        {0x40, 0, 0x200},          // header and used bytes skipped
        {0x42, 0, 0x200},          // exactly up to the break
        {0x43, 0, 0x244},          // too long for it: the next aligned start after the break
        {0xBD, 0, 0x244},
        {0xBE, 0, 0x304},
        {0x10, 0x201, 0x204},      // a start inside a run is aligned up
        {0xFC, 0x300, 0x304},      // up to the very end
        {0xFD, 0x300, std::nullopt},
        {0x400, 0, std::nullopt},
        {4, 0x400, std::nullopt},  // from the end
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFreeRun(rom, c.length, c.from, 0xFF), c.found) << std::hex << c.length;
}

TEST(FreeSpaceTest, TheHeaderIsNeverFreeSpaceAndZeroIsAFreeByteToo)
{
    const std::vector<std::uint8_t> zeros(0x200, 0);
    EXPECT_EQ(FindFreeRun(zeros, 0x20, 0, 0x00), kRomHeaderBytes);
    EXPECT_EQ(FindFreeRun(zeros, 0x20, 0, 0xFF), std::nullopt);
}

}  // namespace
}  // namespace quil
