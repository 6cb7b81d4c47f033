/*
 * Checks the grey ramps and how RawTileColours combines a ramp with the palette banks. The size of
 * the ramp sets the rule: with 16 colours, one bank serves all indices, and with 256, each bank
 * covers its own 16 indices and grey fills the rest. Each case changes a fresh set of banks and
 * gives the expected colour for any index.
 */
#include "palette/GreyRamp.h"
#include "palette/RawTileColours.h"

#include <gtest/gtest.h>

#include <functional>

namespace quil {
namespace {

// The level must be 0 to 255, or it would spill into the next channel; 17 gives 0xff111111.
std::uint32_t Grey(unsigned level)
{
    return 0xff000000u | level << 16 | level << 8 | level;
}

ConsolePalette FilePalette(int count, std::uint32_t seed)
{
    ConsolePalette palette;
    for (int i = 0; i < count; ++i) palette.colours[static_cast<std::size_t>(i)] = 0xff000000u | seed << 16 | i;
    palette.count = count;
    return palette;
}

TEST(RawTileColoursTest, GreyRampsRunFromBlackToWhite)
{
    const ConsolePalette sixteen = GreyRamp(16);
    EXPECT_EQ(sixteen.count, 16);
    // Steps of 17 make the sixteenth grey exactly white, since 17 times 15 is 255.
    for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(sixteen[static_cast<int>(i)], Grey(17 * i)) << i;
    EXPECT_EQ(sixteen[16], kMissingColour);
    const ConsolePalette all = GreyRamp(256);
    EXPECT_EQ(all.count, 256);
    for (unsigned i = 0; i < 256; ++i) EXPECT_EQ(all[static_cast<int>(i)], Grey(i)) << i;
}

struct ColourCase {
    const char* name;
    int rampColours;
    // Applied to empty banks before the colours are worked out.
    std::function<void(PaletteBanks&)> change;
    // The colour index i shows.
    std::function<std::uint32_t(int)> expected;
};

TEST(RawTileColoursTest, TilesShowTheLoadedOrEditedPaletteAndGreyElsewhere)
{
    const ConsolePalette file = FilePalette(16, 5);
    const ConsolePalette wide = FilePalette(256, 6);
    // With 16 colours, a bank's number does not matter once it is chosen: index 35 shows colour 3
    // of bank 3 just as it would of bank 0.
    const ColourCase cases[] = {
        {"16 colours, nothing loaded", 16, [](PaletteBanks&) {},
         [](int i) { return Grey(17u * static_cast<unsigned>(i % 16)); }},
        {"16 colours, bank 0 loaded", 16, [&](PaletteBanks& b) { b.load(file, 0, "a.pal"); },
         [&](int i) { return file[i % 16]; }},
        {"16 colours, bank 3 loaded", 16, [&](PaletteBanks& b) { b.load(file, 3, "a.pal"); },
         [&](int i) { return file[i % 16]; }},
        {"16 colours, bank 2 edited and bank 5 loaded: the first counts", 16,
         [&](PaletteBanks& b) {
             // Bank 5 is changed before bank 2, so "first" means the lowest number and not the
             // earliest change.
             b.load(file, 5, "a.pal");
             // Slot 33 is entry 1 of bank 2. The edit takes the other 15 colours from the ramp, so
             // they stay grey.
             b.setColour(2 * 16 + 1, 0xff123456u, GreyRamp(16));
         },
         [](int i) { return i % 16 == 1 ? 0xff123456u : Grey(17u * static_cast<unsigned>(i % 16)); }},
        {"256 colours, nothing loaded", 256, [](PaletteBanks&) {},
         [](int i) { return Grey(static_cast<unsigned>(i)); }},
        {"256 colours, bank 1 loaded", 256, [&](PaletteBanks& b) { b.load(file, 1, "a.pal"); },
         [&](int i) { return i / 16 == 1 ? file[i % 16] : Grey(static_cast<unsigned>(i)); }},
        {"256 colours, all loaded", 256, [&](PaletteBanks& b) { b.load(wide, 0, "a.pal"); },
         [&](int i) { return wide[i]; }},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaletteBanks banks;
        c.change(banks);
        const IndexColours colours = RawTileColours(banks, GreyRamp(c.rampColours));
        for (int i = 0; i < kPaletteColours; ++i)
            ASSERT_EQ(colours[static_cast<std::size_t>(i)], c.expected(i)) << "index " << i;
    }
}

}  // namespace
}  // namespace quil
