/*
 * Checks that whole pictures decode exactly, that files ending too early are refused, and that
 * those are told apart from bytes of no picture. Each input goes to both DecodePicture and
 * IsCutShortPicture: a whole file gives a picture and false, a short one no picture and true, and
 * foreign bytes no picture and false. The inputs are the sample files, whole, cut or with a header
 * field overwritten, and a few short byte lists.
 */
#include "CutPictures.h"

#include "picture/PictureDecoding.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Overwrites four bytes in place, low byte first, so at + 4 must not pass the end.
void PutLittle32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
}

TEST(PictureCompletenessTest, WholeFilesGiveTheirPicturesAlsoWithBytesAfterTheirEnd)
{
    for (const test::SamplePicture& sample : test::SamplePictures()) {
        SCOPED_TRACE(sample.name);
        std::vector<std::uint8_t> longer = sample.bytes;
        longer.insert(longer.end(), 16, 0xaa);
        for (const std::vector<std::uint8_t>& bytes : {sample.bytes, longer}) {
            EXPECT_FALSE(IsCutShortPicture(bytes));
            const std::optional<SourcePicture> picture = DecodePicture(bytes);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width, sample.width);
            EXPECT_EQ(picture->height, sample.height);
            // A sample without indices is the truecolour one. Its expected pixels have a zero top
            // byte, so the decoder's top byte is masked off before comparing.
            if (sample.indices.empty()) {
                std::vector<std::uint32_t> colours;
                for (const std::uint32_t pixel : picture->pixels) colours.push_back(pixel & 0xffffff);
                EXPECT_EQ(colours, sample.pixels);
            } else {
                EXPECT_EQ(picture->indices, sample.indices);
            }
        }
    }
}

TEST(PictureCompletenessTest, EveryCutFileIsRefusedAsCutShort)
{
    for (const test::SamplePicture& sample : test::SamplePictures())
        for (const test::CutPoint& cut : sample.cuts) {
            SCOPED_TRACE(sample.name + " cut " + cut.where);
            const std::vector<std::uint8_t> bytes = test::Cut(sample.bytes, cut.length);
            EXPECT_FALSE(DecodePicture(bytes));
            EXPECT_TRUE(IsCutShortPicture(bytes));
        }
}

// Whole files whose headers promise more than they hold.
TEST(PictureCompletenessTest, HeadersThatDoNotMatchTheDataAreRefused)
{
    constexpr std::size_t kBmpPixelOffset = 10;
    constexpr std::size_t kBmpHeight = 22;
    // The signature and IHDR take 8 + 25 = 33 bytes, and PLTE takes 12 around its 16 * 3 = 48.
    // Offset 93 is thus the highest byte of the length of the next chunk.
    constexpr std::size_t kPngIdatLength = 33 + 12 + 48;  // after IHDR and a 16-colour PLTE
    const std::vector<test::SamplePicture> samples = test::SamplePictures();
    const auto sampleNamed = [&samples](const std::string& name) {
        // Returns a copy, so the changes below leave the samples alone. The name must be one of
        // theirs, as the search result is used unchecked.
        return *std::find_if(samples.begin(), samples.end(), [&name](const test::SamplePicture& s) { return s.name == name; });
    };
    std::vector<std::uint8_t> taller = sampleNamed("indexed8.bmp").bytes;
    // The 65th row would need 64 bytes more than the file has.
    PutLittle32(taller, kBmpHeight, 65);
    std::vector<std::uint8_t> pixelsLater = sampleNamed("truecolour.bmp").bytes;
    // Moves the start by one pixel, which leaves the last pixel's three bytes beyond the end.
    PutLittle32(pixelsLater, kBmpPixelOffset, 54 + 3);
    std::vector<std::uint8_t> longChunk = sampleNamed("indexed.png").bytes;
    longChunk[kPngIdatLength] = 0x01;  // the pixel data's length, raised by 16 MiB
    std::vector<std::uint8_t> noTable = sampleNamed("frames.gif").bytes;
    // Only the top bit of the former 0xf7 is cleared, so the 768 table bytes now stand where the
    // first block should begin.
    noTable[10] = 0x77;  // the screen states no colour table, yet one follows
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"a bitmap one row taller than its pixels", taller},
        {"a bitmap whose pixels start later than they do", pixelsLater},
        {"a PNG chunk longer than the file", longChunk},
        {"a GIF whose screen hides its colour table", noTable},
        {"a bitmap with only its signature", {'B', 'M'}},
        {"a GIF with only its signature", {'G', 'I', 'F', '8', '9', 'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodePicture(c.bytes));
        EXPECT_TRUE(IsCutShortPicture(c.bytes));
    }
}

TEST(PictureCompletenessTest, BytesOfNoPictureAreNotCalledCutShort)
{
    std::vector<std::uint8_t> pngSignatureThenNoise{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The resize keeps the 8 signature bytes and adds 292 of noise. Read as a chunk, the noise
    // would claim far more data than follows, yet it must count as no picture and not as a cut
    // one.
    pngSignatureThenNoise.resize(300, 0x5a);
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', 'n', 'y'},
          pngSignatureThenNoise}) {
        EXPECT_FALSE(DecodePicture(bytes));
        EXPECT_FALSE(IsCutShortPicture(bytes));
    }
}

}  // namespace
}  // namespace quil
