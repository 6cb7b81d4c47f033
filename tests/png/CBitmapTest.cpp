/*
 * Checks CBitmap, which keeps its colour tables, headers and one pending bitmap in static state. A
 * MakeBitmap call prepares the pending bitmap from packed rows, and DrawBitmap puts it into a
 * picture and ends it. As this state outlives a single test, each test loads the tables it relies
 * on and draws what it has made. The last test runs the same path through LoadPNG.
 */
#include <gtest/gtest.h>

#include "PngTestSupport.h"
#include "png/CBitmap.h"

namespace quil::pngtest {
namespace {

// Returns the green values of the first entries. It compares only red with blue, so a wrong green
// shows in the caller's expected list.
std::vector<std::uint8_t> Greys(std::span<const CBitmap::RgbQuad> table, std::size_t count) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(table[i].red, table[i].blue);
        out.push_back(table[i].green);
    }
    return out;
}

TEST(CBitmap, GreyRampsRunFromBlackToWhiteIntoTheirTable) {
    using V = std::vector<std::uint8_t>;
    // Fills the table with 9s, so that entries the next ramp fails to clear would be seen.
    CBitmap::SetPalette256(Bytes(768, 9));
    // Three bytes an entry, in steps of 255 / 3 = 85.
    EXPECT_EQ(CBitmap::MakeGreyRamp(2, false), (V{0, 0, 0, 85, 85, 85, 170, 170, 170, 255, 255, 255}));
    EXPECT_EQ(Greys(CBitmap::Table256(), 5), (V{0, 85, 170, 255, 0})) << "the rest is cleared";

    CBitmap::MakeGreyRamp(4, false);
    // Sixteen levels are 255 / 15 = 17 apart.
    EXPECT_EQ(Greys(CBitmap::Table16(), 16)[1], 17);
    EXPECT_EQ(Greys(CBitmap::Table16(), 16)[15], 255);
    // Entry 1 held 85 from the ramp of depth 2, so the zero shows that this table was cleared.
    EXPECT_EQ(Greys(CBitmap::Table256(), 2), (V{0, 0})) << "only Table16 takes it";

    // At depth 1 the flag decides whether the ramp is loaded: with true entry 1 is white, with
    // false the table is left black.
    CBitmap::MakeGreyRamp(1, true);
    EXPECT_EQ(Greys(CBitmap::Table256(), 3), (V{0, 255, 0}));
    CBitmap::MakeGreyRamp(1, false);
    EXPECT_EQ(Greys(CBitmap::Table256(), 2), (V{0, 0}));

    CBitmap::MakeGreyRamp(8, false);
    EXPECT_EQ(Greys(CBitmap::Table256(), 256)[200], 200);
    EXPECT_EQ(CBitmap::MakeGreyRamp(16, false).size(), 768u);
    EXPECT_EQ(Greys(CBitmap::Table256(), 256)[200], 0) << "depth 16 loads no table";
}

TEST(CBitmap, PaletteTablesTakeTheirFirstEntriesAndBlackForTheRest) {
    Bytes palette;
    // Twenty entries, four more than the table holds; the surplus must be ignored.
    for (int i = 0; i < 20; ++i) palette = Concat({palette, Bytes{std::uint8_t(i), 1, 2}});
    CBitmap::SetPalette16(palette);
    EXPECT_EQ(CBitmap::Table16()[15].red, 15);
    EXPECT_EQ(CBitmap::Table16()[15].blue, 2);
    CBitmap::SetPalette256(Bytes{7, 8, 9});
    EXPECT_EQ(CBitmap::Table256()[0].red, 7);
    EXPECT_EQ(CBitmap::Table256()[0].blue, 9);
    EXPECT_EQ(CBitmap::Table256()[1].red + CBitmap::Table256()[1].green + CBitmap::Table256()[1].blue, 0);
    CBitmap::SetMonoPalette();
    EXPECT_EQ(CBitmap::MonoTable()[1].green, 255);
}

TEST(CBitmap, HeadersDescribeTheBitmapBuilt) {
    MemoryPicture picture(3, 2);
    CBitmap::SetMonoPalette();
    CBitmap::MakeBitmap1(Bytes(8, 0), 3, 2, true, 2);
    const CBitmap::BitmapInfoHeader& mono = CBitmap::Header(1);
    EXPECT_EQ(mono.size, 40u);
    EXPECT_EQ(mono.width, 3);
    // A negative height marks rows stored top-down, which the true flag asks for. With false,
    // further down, the height stays positive.
    EXPECT_EQ(mono.height, -2);
    EXPECT_EQ(mono.planes, 1);
    EXPECT_EQ(mono.bitCount, 1);
    EXPECT_EQ(mono.colorsUsed, 2u);
    EXPECT_TRUE(CBitmap::HasPendingBitmap());
    CBitmap::DrawBitmap(3, 2, &picture, 0, 0, true);
    EXPECT_FALSE(CBitmap::HasPendingBitmap());

    CBitmap::MakeBitmapRGB(Bytes(16 * 2, 0), 3, 2, false, 32);
    EXPECT_EQ(CBitmap::Header(32).height, 2);
    EXPECT_EQ(CBitmap::Header(32).colorsUsed, 0u);
    // Draws only to use up the pending bitmap, which would otherwise remain for later tests.
    CBitmap::DrawBitmap(3, 2, &picture, 0, 0, true);
}

TEST(CBitmap, RowOrderAndPixelFormatsBecomeScreenPixels) {
    // Two rows, 2 pixels wide, given bottom-up: the first row in memory shows at the bottom.
    const Bytes rgb = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    MemoryPicture picture(2, 2);
    CBitmap::MakeBitmapRGB(Bytes(rgb), 2, 2, false, 24);
    CBitmap::DrawBitmap(2, 2, &picture, 0, 0, true);
    // The first byte of a pixel is blue: 7, 8, 9 becomes 0xff090807. Each row has 6 bytes of
    // pixels and 2 of padding to reach a multiple of four.
    EXPECT_EQ(picture.pixels(), (std::vector<std::uint32_t>{0xff090807u, 0xff0c0b0au, 0xff030201u, 0xff060504u}));

    CBitmap::SetPalette16(Bytes{0, 0, 0, 10, 20, 30});
    // Two pixels share a byte, the left one in the high half: 0x10 is entry 1 and then entry 0.
    // The rows are top-down here, so that byte shows at the top.
    CBitmap::MakeBitmap4(Bytes{0x10, 0, 0, 0, 0x01, 0, 0, 0}, 2, 2, true, 0);
    CBitmap::DrawBitmap(2, 2, &picture, 0, 0, true);
    EXPECT_EQ(picture.pixels(), (std::vector<std::uint32_t>{0xff0a141eu, 0xff000000u, 0xff000000u, 0xff0a141eu}));
}

TEST(CBitmap, DrawingIsClippedAndKeepsTheRestOfThePicture) {
    struct Case {
        int x, y;
    };
    // At (-1, -1) only picture pixel (0, 0) is covered, at (2, 1) only column 2 in rows 1 and 2,
    // and the last two positions miss the picture altogether.
    for (const Case c : {Case{-1, -1}, Case{2, 1}, Case{5, 0}, Case{0, -3}}) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        MemoryPicture picture(3, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) picture.scanLine(y)[x] = 0xff000000u | static_cast<std::uint32_t>(y * 3 + x);
        picture.commit();
        picture.scanLine(0)[0] = 0xffabcdefu;  // not committed: thrown away by the drawing
        CBitmap::SetPalette256(Bytes{200, 200, 200});
        // All indices are 0, so the bitmap is plain grey 200, which is 0xc8. Each 2-pixel row is
        // padded to 4 bytes.
        CBitmap::MakeBitmap8(Bytes(4 * 2, 0), 2, 2, true, 0);
        CBitmap::DrawBitmap(2, 2, &picture, c.x, c.y, true);
        EXPECT_EQ(picture.width(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool inside = x >= c.x && x < c.x + 2 && y >= c.y && y < c.y + 2;
                EXPECT_EQ(picture.pixel(x, y), inside ? 0xffc8c8c8u : 0xff000000u | static_cast<std::uint32_t>(y * 3 + x))
                    << x << "," << y;
            }
        const std::vector<std::uint32_t> drawn = picture.pixels();
        // Clearing goes back to the last committed state, so only a committed drawing survives it.
        picture.clear();
        EXPECT_EQ(picture.pixels(), drawn) << "the drawing was committed";
    }
}

TEST(CBitmap, LoaderResizesThePictureUnlessToldToKeepIt) {
    const Bytes png = ReadFile(SuitePath("basn2c08.png"));
    for (bool keep : {false, true}) {
        // The size differs from the 32 x 32 image in both directions, so a wrong resize shows
        // either way.
        MemoryPicture picture(50, 10);
        LoadPNG loader;
        loader.PicBox(&picture);
        loader.SetToBkgrnd(keep, 0, 0);
        loader.OpenPNGfromMemory(png);
        EXPECT_EQ(picture.width(), keep ? 50 : 32);
        EXPECT_EQ(picture.height(), keep ? 10 : 32);
        EXPECT_EQ(picture.commitCount(), 1);
    }
}

}  // namespace
}  // namespace quil::pngtest
