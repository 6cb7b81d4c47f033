/*
 * Checks the palette writers in two ways: reading their output back with ReadPaletteFile must give
 * the same colours, and a small palette must give known bytes or text. The test colours come from
 * 15-bit console values, so even the raw format can hold them without loss. The round trip alone
 * would miss a mistake that reader and writer share, which the fixed layouts catch.
 */
#include "palette/ConsoleColour.h"
#include "palette/PaletteFile.h"
#include "palette/PaletteWriters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quil {
namespace {

// Console colours with every 5-bit value in every channel.
std::vector<std::uint32_t> ConsoleColours(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> colours;
    // Multiplying by 0x421 puts i in all three 5-bit channels, so the first 32 colours are greys
    // from 0 to 0x7fff. Random values follow; a count below 32 gets only the first greys.
    for (std::size_t i = 0; i < count; ++i)
        colours.push_back(ConsoleColourFromBgr555(static_cast<std::uint16_t>(i < 32 ? i * 0x421 : random() & 0x7fff)));
    return colours;
}

struct Format {
    const char* name;
    PaletteFormat format;
    const char* fileName;
};

// Raw files have no signature and are read by the ending of their name, so two endings are tried.
constexpr Format kFormats[] = {{"JASC-PAL", PaletteFormat::Jasc, "out.pal"},
                               {"GIMP", PaletteFormat::Gimp, "out.gpl"},
                               {"raw", PaletteFormat::Raw, "out.gbapal"},
                               {"raw .bin", PaletteFormat::Raw, "out.bin"}};

TEST(PaletteWritersTest, EveryFormatReadsBackTheSameColours)
{
    for (const Format& format : kFormats) {
        for (const std::size_t count : {std::size_t{1}, std::size_t{16}, std::size_t{256}}) {
            SCOPED_TRACE(std::string(format.name) + " of " + std::to_string(count));
            const std::vector<std::uint32_t> colours = ConsoleColours(count, static_cast<unsigned>(count));
            const std::vector<std::uint8_t> bytes = WritePalette(colours, format.format);
            const PaletteRead read = ReadPaletteFile(bytes, format.fileName);
            ASSERT_FALSE(read.problem) << Describe(*read.problem);
            // Must hold before the loop, which compares only the colours written.
            ASSERT_EQ(read.palette.count, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(read.palette.colours[i], colours[i]) << i;
        }
    }
}

TEST(PaletteWritersTest, FilesHaveTheLayoutOtherToolsExpect)
{
    const std::vector<std::uint32_t> colours{0xffff0000u, ConsoleColourFromBgr555(0x7fff), 0xff000000u,
                                             ConsoleColourFromBgr555(0x1234)};
    const std::vector<std::uint8_t> raw = WritePalette(colours, PaletteFormat::Raw);
    // Each colour is two bytes with the low one first: red is 0x001f and gives 1f 00, and 0x1234
    // gives 34 12.
    EXPECT_EQ(raw, (std::vector<std::uint8_t>{0x1f, 0x00, 0xff, 0x7f, 0x00, 0x00, 0x34, 0x12}));
    // The last colour, 0x1234, has channels 20, 17 and 4, which widen to 165, 140 and 33.
    const std::vector<std::uint8_t> jasc = WritePalette(colours, PaletteFormat::Jasc);
    EXPECT_EQ(std::string(jasc.begin(), jasc.end()),
              "JASC-PAL\r\n0100\r\n4\r\n255 0 0\r\n255 255 255\r\n0 0 0\r\n165 140 33\r\n");
    const std::vector<std::uint8_t> gimp = WritePalette(colours, PaletteFormat::Gimp);
    EXPECT_EQ(std::string(gimp.begin(), gimp.end()).substr(0, 13), "GIMP Palette\n");
}

}  // namespace
}  // namespace quil
