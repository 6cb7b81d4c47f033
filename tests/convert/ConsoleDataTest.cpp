/*
 * Checks the byte layout of exported tiles and palettes. Tile sheets are turned into packed pixel
 * data at four or eight bits a pixel, and single bytes are compared with values worked out by
 * hand. Palettes are written as JASC text and as raw words, then read back with the program's own
 * readers.
 */
#include "convert/Bgr555.h"
#include "convert/ConsoleTileData.h"
#include "convert/PaletteOutput.h"
#include "palette/PaletteReaders.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ConsoleData, TilesPackLeftPixelInTheLowNibble)
{
    TileSheet sheet = TileSheet::Blank(2, 3);
    TilePixels pixels;
    // Pixel n holds index n, so each output byte shows which pixels it came from.
    std::iota(pixels.begin(), pixels.end(), std::uint8_t{0});
    sheet.setTile(1, pixels);

    // The last argument is the number of tiles to write: two tiles at 32 bytes each.
    const Bytes fourBpp = ConsoleTileData(sheet, TileMode::FourBpp, 2);
    ASSERT_EQ(fourBpp.size(), 64u);
    EXPECT_EQ(Bytes(fourBpp.begin(), fourBpp.begin() + 32), Bytes(32, 0));
    // Pixels 0 and 1 of tile 1 hold indices 0 and 1; 16 and 17 keep only their low nibble.
    EXPECT_EQ(fourBpp[32], 0x10);
    EXPECT_EQ(fourBpp[33], 0x32);
    EXPECT_EQ(fourBpp[40], 0x10);
    // The last two pixels, 0x3e and 0x3f, keep the nibbles e and f, and the right one goes on top.
    EXPECT_EQ(fourBpp[63], 0xfe);

    const Bytes eightBpp = ConsoleTileData(sheet, TileMode::EightBpp, 2);
    ASSERT_EQ(eightBpp.size(), 128u);
    EXPECT_EQ(Bytes(eightBpp.begin() + 64, eightBpp.end()), Bytes(pixels.begin(), pixels.end()));
    EXPECT_EQ(ConsoleTileData(sheet, TileMode::EightBppText, 3).size(), 192u);
}

std::vector<std::uint16_t> AllChannels()
{
    std::vector<std::uint16_t> colours;
    // Each five-bit channel passes through all 32 values in a different order; 7 shares no factor
    // with 32, so the third one repeats none. For k = 1 the colour is 1 | 30 << 5 | 7 << 10 =
    // 0x1fc1.
    for (unsigned k = 0; k < 32; ++k) colours.push_back(static_cast<std::uint16_t>(k | (31 - k) << 5 | (k * 7 % 32) << 10));
    colours.push_back(0x7fff);
    return colours;
}

TEST(ConsoleData, PalettesReadBackAsTheSameConsoleColours)
{
    const std::vector<std::uint16_t> colours = AllChannels();
    const std::string jasc = JascTextOfColours(colours);
    // The three header lines take 10, 6 and 4 characters. The count is 33, for 32 mixed colours
    // and white.
    EXPECT_EQ(jasc.substr(0, 20), "JASC-PAL\r\n0100\r\n33\r\n");
    const PaletteRead fromJasc =
        ReadJascPalette(std::span(reinterpret_cast<const std::uint8_t*>(jasc.data()), jasc.size()));
    const PaletteRead fromRaw = ReadRawPalette(RawBytesOfColours(colours));
    for (const PaletteRead* read : {&fromJasc, &fromRaw}) {
        ASSERT_FALSE(read->problem);
        ASSERT_EQ(read->palette.count, static_cast<int>(colours.size()));
        for (std::size_t k = 0; k < colours.size(); ++k)
            EXPECT_EQ(read->palette.colours[k], RgbFromBgr555(colours[k])) << k;
    }
}

TEST(ConsoleData, RawPaletteWordsHaveBit15Clear)
{
    // Words are stored low byte first: 0xffff loses its top bit and becomes 0x7fff, written as ff
    // 7f.
    EXPECT_EQ(RawBytesOfColours(std::vector<std::uint16_t>{0xffff, 0x001f, 0x7c00}),
              (Bytes{0xff, 0x7f, 0x1f, 0x00, 0x00, 0x7c}));
}

}  // namespace
}  // namespace quil
