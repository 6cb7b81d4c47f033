/*
 * Checks how 8-bit and 15-bit colours are reduced to those the console can show. Channels and
 * stored colours are tried over their whole range, so the rules are proved for each input and not
 * just for samples. The palette test then runs the same channel rule through RGB triples.
 */
#include "palette/ConsoleColour.h"
#include "palette/ConsolePalette.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Widening repeats the top bits of the 5-bit value below it: its top five
// bits are the 5-bit value, its low three the 5-bit value's top three.
TEST(ConsoleColourTest, EveryChannelValueKeepsItsTopFiveBitsAndRepeatsThemBelow)
{
    for (int value = 0; value < 256; ++value) {
        // For 200 the top five bits are 25 and the top three are 6, so the result is 25 * 8 + 6 =
        // 206. A second pass finds the same top bits and gives 206 again.
        const int shown = ConsoleChannel(static_cast<std::uint8_t>(value));
        EXPECT_EQ(shown >> 3, value >> 3) << value;
        EXPECT_EQ(shown & 7, value >> 5) << value;
        EXPECT_EQ(ConsoleChannel(static_cast<std::uint8_t>(shown)), shown) << "cutting twice changes " << value;
    }
    EXPECT_EQ(ConsoleChannel(0), 0);
    EXPECT_EQ(ConsoleChannel(255), 255);
    EXPECT_EQ(ConsoleChannel(7), 0);
    EXPECT_EQ(ConsoleChannel(8), 8);
}

TEST(ConsoleColourTest, StoredColoursWidenEachFieldAndIgnoreTheTopBit)
{
    for (unsigned stored = 0; stored < 0x10000; ++stored) {
        const std::uint32_t colour = ConsoleColourFromBgr555(static_cast<std::uint16_t>(stored));
        // Red sits in the lowest five bits, then green, then blue; bit 15 is left out, which is
        // why 0xfc00 below is plain blue.
        const unsigned red = stored & 31, green = (stored >> 5) & 31, blue = (stored >> 10) & 31;
        ASSERT_EQ(colour, OpaqueRgb(WidenChannel(red), WidenChannel(green), WidenChannel(blue))) << stored;
        ASSERT_EQ(colour, ConsoleColour(static_cast<std::uint8_t>(red << 3), static_cast<std::uint8_t>(green << 3),
                                        static_cast<std::uint8_t>(blue << 3)))
            << stored;
    }
    EXPECT_EQ(ConsoleColourFromBgr555(0x001f), 0xffff0000u);
    EXPECT_EQ(ConsoleColourFromBgr555(0x03e0), 0xff00ff00u);
    EXPECT_EQ(ConsoleColourFromBgr555(0xfc00), 0xff0000ffu);
}

TEST(ConsoleColourTest, RgbTriplesBecomeConsoleColoursAndMissingOnesAreBlack)
{
    const std::uint8_t triples[] = {255, 0, 7, 12, 200, 129};
    const ConsolePalette palette = PaletteFromRgbTriples(triples);
    EXPECT_EQ(palette.count, 2);
    EXPECT_EQ(palette[0], 0xffff0000u);
    EXPECT_EQ(palette[1], OpaqueRgb(8, 206, 132));
    for (int slot = 2; slot < kPaletteColours; ++slot) EXPECT_EQ(palette[slot], 0xff000000u) << slot;
}

}  // namespace
}  // namespace quil
