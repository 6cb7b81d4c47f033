/*
 * Checks how decoded pixels with transparency are laid over a background. Some tests load whole
 * files: they give a LoadPNG its target picture and options, call OpenPNGfromMemory last, and
 * compare the MemoryPicture with libpng's RGBA decoding put through Blend, or with fixed pixels.
 * Others call the composing helpers directly with buffers small enough to work out by hand.
 * Picture pixels read 0xffRRGGBB, while colours given to the loader keep red in the lowest byte,
 * so expected values swap the two.
 */
#include <gtest/gtest.h>

#include "PngTestSupport.h"
#include "png/Composition.h"
#include "png/PngError.h"

namespace quil::pngtest {
namespace {

const char* const kTransparentFiles[] = {
    "basn4a08.png", "basn4a16.png", "basn6a08.png", "basn6a16.png", "basi4a08.png", "basi6a16.png",
    "bgai4a08.png", "bgan6a16.png", "bgbn4a08.png", "bggn4a16.png", "bgwn6a08.png", "bgyn6a16.png",
    "tbbn0g04.png", "tbbn2c16.png", "tbbn3p08.png", "tbgn2c16.png", "tbrn2c08.png", "tbwn0g16.png",
    "tbwn3p08.png", "tm3n3p02.png", "tp1n3p08.png",
};

// An opaque colour that depends on position. 37 and 53 are odd, so for coordinates 0 to 47 no two
// columns share a red and no two rows share a green, and drawing one pixel off shows up as a
// mismatch.
std::uint32_t Pattern(int x, int y) {
    return 0xff000000u | static_cast<std::uint32_t>((x * 37) & 0xff) << 16 |
           static_cast<std::uint32_t>((y * 53) & 0xff) << 8 | static_cast<std::uint32_t>((x ^ y) * 11 & 0xff);
}

// Swaps red and blue and makes the colour opaque: 0x3366cc becomes 0xffcc6633.
std::uint32_t ToPixel(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return 0xff000000u | (c & 0xff) << 16 | (c & 0xff00) | (c >> 16 & 0xff);
}

// Both flags on, over a plain colour: the own colour when one is given,
// else the bKGD colour, else black.
TEST(Composition, TransparentSuiteFilesBlendOverAColour) {
    for (const char* name : kTransparentFiles)
        for (std::int32_t own : {0, 0x3366cc}) {
            SCOPED_TRACE(::testing::Message() << name << " own colour " << own);
            const Bytes png = ReadFile(SuitePath(name));
            const Reference reference = DecodeRgbaWithLibpng(png);
            ASSERT_TRUE(reference.ok);
            MemoryPicture picture;
            LoadPNG loader;
            loader.PicBox(&picture);
            loader.SetAlpha(true);
            loader.SetTrans(true);
            loader.SetOwnBkgndColor(true, own);
            loader.OpenPNGfromMemory(png);
            ASSERT_EQ(loader.ErrorNumber(), PngNoError);
            ASSERT_EQ(picture.width(), static_cast<int>(reference.width));
            // An own colour of 0 counts as none, so the file's colour is asked for, and only now,
            // after the load has read it.
            const std::uint32_t background = ToPixel(own != 0 ? own : loader.BkgdColor());
            for (std::size_t i = 0; i < reference.pixels.size(); ++i)
                ASSERT_EQ(picture.pixels()[i], Blend(reference.pixels[i], background)) << "pixel " << i;
        }
}

// The area is both the background and the target: the image is drawn over
// what it shows at (x, y), and the area keeps its size.
TEST(Composition, TransparentSuiteFilesBlendOverAPicture) {
    constexpr int kSide = 48;
    struct Offset {
        int x, y;
    };
    // The first offset leaves a border of untouched pattern at the left and top; the second cuts
    // off the image's first four columns and two rows.
    for (const Offset offset : {Offset{5, 3}, Offset{-4, -2}})
        for (const char* name : kTransparentFiles) {
            SCOPED_TRACE(::testing::Message() << name << " at " << offset.x << "," << offset.y);
            const Bytes png = ReadFile(SuitePath(name));
            const Reference reference = DecodeRgbaWithLibpng(png);
            MemoryPicture picture(kSide, kSide);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) picture.scanLine(y)[x] = Pattern(x, y);
            picture.commit();
            LoadPNG loader;
            loader.PicBox(&picture);
            loader.BackgroundPicture(&picture);
            loader.SetToBkgrnd(true, offset.x, offset.y);
            loader.SetAlpha(true);
            loader.SetTrans(true);
            loader.OpenPNGfromMemory(png);
            ASSERT_EQ(picture.width(), kSide);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    // At offset (-4, -2) the corner (0, 0) shows image pixel (4, 2); at (5, 3) it
                    // maps to (-5, -3), lies outside and must keep the pattern. The background is
                    // computed again because the load has drawn over it.
                    const int ix = x - offset.x, iy = y - offset.y;
                    const bool inside = ix >= 0 && iy >= 0 && ix < static_cast<int>(reference.width) &&
                                        iy < static_cast<int>(reference.height);
                    const std::uint32_t expected =
                        inside ? Blend(reference.pixels[static_cast<std::size_t>(iy) * reference.width + ix],
                                       Pattern(x, y))
                               : Pattern(x, y);
                    ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
                }
        }
}

TEST(Composition, BlendRoundsByTheHighByteAtTheEdges) {
    struct Case {
        std::uint8_t image, alpha, background, expected;
    };
    // Each expected value is (image * alpha + background * (255 - alpha)) / 255, which is exact in
    // all six cases. Dividing by 256 instead would go wrong at the edges: 255 at alpha 128 over 0
    // would give 127, and 255 at alpha 1 would give 0.
    const Case cases[] = {{255, 128, 0, 128}, {0, 128, 255, 127}, {255, 1, 0, 1}, {200, 255, 7, 200}, {200, 0, 7, 7},
                          {255, 254, 255, 255}};
    for (const Case& c : cases) {
        const std::uint8_t bgra[4] = {c.image, c.image, c.image, c.alpha};
        const std::int32_t grey = c.background * 0x010101;
        const std::vector<std::uint8_t> out = ComposeOnBackground({nullptr, 0, 0, grey}, bgra, 1, 1);
        EXPECT_EQ(out[0], c.expected) << int(c.image) << " alpha " << int(c.alpha) << " over " << int(c.background);
    }
}

TEST(Composition, FillBackgroundGivesEveryPixelOfEveryRowTheColour) {
    for (std::int32_t colour : {0x102030, 0x404040}) {
        // Five 3-byte pixels fill 15 of the 16 bytes in a row. The byte 0xee occurs in neither
        // colour, so a pixel left unwritten is noticed.
        std::vector<std::uint8_t> buffer(16 * 3, 0xee);
        FillBackground(buffer, colour, 16);
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 5; ++c) {
                EXPECT_EQ(buffer[row * 16 + 3 * c], (colour >> 16) & 0xff);
                EXPECT_EQ(buffer[row * 16 + 3 * c + 1], (colour >> 8) & 0xff);
                EXPECT_EQ(buffer[row * 16 + 3 * c + 2], colour & 0xff);
            }
    }
}

// The image is 20 by 4 and the background 10 by 30: the width has to grow to 20 plus the margin,
// while the height already covers the image and stays.
TEST(Composition, TooSmallBackgroundAreaIsWidenedBeforeItIsRead) {
    MemoryPicture background(10, 30);
    const std::vector<std::uint8_t> opaque(20 * 4 * 4, 255);
    ComposeOnBackground({&background, 0, 0, 0}, opaque, 20, 4);
    EXPECT_EQ(background.width(), 20 + kBackgroundMarginPixels);
    EXPECT_EQ(background.height(), 30);
}

TEST(Composition, IndexedPixelsTakeAlphaTableAndShowBlackBeyondThePalette) {
    const std::uint8_t palette[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const std::uint8_t alpha[] = {0, 128};
    const std::uint8_t rows[] = {0, 1, 2, 3, 9};  // one 8-bit row of 5 indices, stride 8
    std::vector<std::uint8_t> padded(rows, rows + 5);
    padded.resize(8);
    // The palette is in RGB order and the result in BGRA. Index 1 gives 60, 50, 40 with alpha 128;
    // 2 and 3 lie past the alpha table and are opaque; 9 lies past the four palette entries and is
    // opaque black. The three padding bytes give no pixels.
    const std::vector<std::uint8_t> out = IndexedToBGRA(5, 1, 8, padded, palette, alpha);
    const std::uint8_t expected[] = {30, 20, 10, 0, 60, 50, 40, 128, 90, 80, 70, 255,
                                     120, 110, 100, 255, 0, 0, 0, 255};
    EXPECT_EQ(out, std::vector<std::uint8_t>(std::begin(expected), std::end(expected)));
}

TEST(Composition, GreyKeyMakesOneLevelTransparentOrNoneWhenOutOfRange) {
    struct Case {
        int depth;
        std::uint32_t key;
        int transparentLevel;  // -1: none
    };
    // The low byte of the key is compared whole with the levels, not cut to the depth: 0x0115
    // leaves 0x15 = 21, above the top 4-bit level 15, so all entries stay 255, while 0x0105 leaves
    // 5.
    const Case cases[] = {{4, 5, 5}, {4, 16, -1}, {4, 0x0105, 5}, {4, 0x0115, -1}, {8, 0x0105, 5}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "depth " << c.depth << " key " << c.key);
        const std::vector<std::uint8_t> table = GreyKeyAlphaTable(c.depth, Be16(c.key));
        ASSERT_EQ(table.size(), std::size_t{1} << c.depth);
        for (std::size_t level = 0; level < table.size(); ++level)
            EXPECT_EQ(table[level], static_cast<int>(level) == c.transparentLevel ? 0 : 255) << level;
    }
}

// 16-bit keys match whole samples: 0x12ff is not the key 0x1234 although
// both reduce to 0x12.
TEST(Composition, SixteenBitKeysCompareFullSamples) {
    for (int colorType : {0, 2}) {
        SCOPED_TRACE(colorType);
        const int channels = colorType == 0 ? 1 : 3;
        RawImage image{2, 1, 16, colorType, 0, {}, {}, {}};
        for (std::uint32_t sample : {0x1234u, 0x12ffu})
            for (int c = 0; c < channels; ++c) image.rows = Concat({image.rows, Be16(sample)});
        for (int c = 0; c < channels; ++c) image.trns = Concat({image.trns, Be16(0x1234)});
        MemoryPicture picture;
        LoadPNG loader;
        loader.PicBox(&picture);
        loader.SetTrans(true);
        loader.SetOwnBkgndColor(true, 0x0000ff);
        loader.OpenPNGfromMemory(WriteWithLibpng(image));
        // Red sits in the low byte of the own colour, so the keyed pixel shows 0xffff0000; the
        // other keeps its high byte 0x12.
        EXPECT_EQ(picture.pixel(0, 0), 0xffff0000u);
        EXPECT_EQ(picture.pixel(1, 0), 0xff121212u);
    }
}

// Below 16 bits the key sits in the low byte of each tRNS sample; a file
// that sets the high byte as well is keyed as libpng keys it.
TEST(Composition, EightBitKeysTakeTheLowByteOfEachSample) {
    struct Case {
        const char* what;
        RawImage image;
    };
    // The low bytes of the rgb key are ff, 00, ff, which is the first pixel; the second differs
    // only in its blue, fe, and has to stay visible.
    const Case cases[] = {
        {"rgb", {2, 1, 8, 2, 0, {0xff, 0x00, 0xff, 0xff, 0x00, 0xfe}, {}, Concat({Be16(0x1ff), Be16(0), Be16(0x7ff)})}},
        {"grey", {2, 1, 8, 0, 0, {0x05, 0x06}, {}, Be16(0x0105)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes png = WriteWithLibpng(c.image);
        const Reference reference = DecodeRgbaWithLibpng(png);
        ASSERT_TRUE(reference.ok);
        ASSERT_EQ(reference.pixels[0] >> 24, 0u) << "libpng keys the first pixel";
        MemoryPicture picture;
        LoadPNG loader;
        loader.PicBox(&picture);
        loader.SetTrans(true);
        loader.SetOwnBkgndColor(true, 0x336699);
        loader.OpenPNGfromMemory(png);
        for (std::size_t i = 0; i < reference.pixels.size(); ++i)
            EXPECT_EQ(picture.pixels()[i], Blend(reference.pixels[i], 0xff996633u)) << "pixel " << i;
    }
}

}  // namespace
}  // namespace quil::pngtest
