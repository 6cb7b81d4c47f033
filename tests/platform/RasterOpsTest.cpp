/*
 * Checks the pixel copies StretchCopy, BlockCopy and CellCopy by comparing whole images.
 * StretchCopy and BlockCopy are held against a reference that expectedCopy builds from QImage and
 * QPainter; CellCopy is then held against StretchCopy, so its tests mean something only while the
 * StretchCopy cases pass. The source and destination images carry different seeds, which shows
 * from which image a pixel came.
 */
#include "platform/RasterOps.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace quil {
namespace {

// Every pixel different, so that any misplaced pixel shows.
QImage numberedImage(int width, int height, std::uint32_t seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Seed, row and column each have a byte of their own, so the image must be at most 256
            // pixels in each direction. Seed 1, row 2, column 3 gives 0xff010203.
            row[x] = 0xff000000u | (seed << 16) | static_cast<std::uint32_t>(y << 8) |
                     static_cast<std::uint32_t>(x);
        }
    }
    return image;
}

// Destination and source rectangles. A negative dw or dh mirrors the copy: dx or dy is then the
// rightmost column or lowest row, and the block extends left or up from it.
struct Copy {
    int dx, dy, dw, dh, sx, sy, sw, sh;
};

// What the copy must give, built with QImage's own tools: cut the source
// rectangle (pixels outside the source come out transparent), mirror it for
// negative extents, enlarge it without smoothing, and paint it over the
// destination, which clips it.
QImage expectedCopy(const QImage& destination, const QImage& source, const Copy& c)
{
    // The alpha channel is needed here: pixels cut from outside the source are transparent, so
    // painting them leaves the destination as it was.
    QImage block = source.convertToFormat(QImage::Format_ARGB32).copy(c.sx, c.sy, c.sw, c.sh);
    block = block.mirrored(c.dw < 0, c.dh < 0)
                .scaled(std::abs(c.dw), std::abs(c.dh), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage expected = destination.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&expected);
    // Turns a mirrored start into the block's left or top edge: dx 12 with dw -8 covers columns 5
    // to 12, and 12 - 8 + 1 = 5.
    painter.drawImage(c.dw < 0 ? c.dx + c.dw + 1 : c.dx, c.dh < 0 ? c.dy + c.dh + 1 : c.dy, block);
    painter.end();
    // Images of different formats compare as unequal, so the result goes back to the format of the
    // tested image.
    return expected.convertToFormat(QImage::Format_RGB32);
}

struct CopyCase {
    const char* name;
    Copy copy;
    bool sameImage;
};

class RasterCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(RasterCopyTest, MatchesTheReferencePixelForPixel)
{
    const CopyCase& param = GetParam();
    const Copy& c = param.copy;
    const QImage source = numberedImage(32, 24, 1);
    QImage destination = param.sameImage ? source : numberedImage(40, 30, 2);
    // Must be built before the copy below, which changes destination in place.
    const QImage expected = expectedCopy(destination, source, c);

    if (param.sameImage) {
        // Reads and writes the same image. The reference was cut from an unchanged source, so the
        // copy must not read pixels it has already overwritten.
        StretchCopy(destination, c.dx, c.dy, c.dw, c.dh, destination, c.sx, c.sy, c.sw, c.sh);
    } else {
        StretchCopy(destination, c.dx, c.dy, c.dw, c.dh, source, c.sx, c.sy, c.sw, c.sh);
    }
    EXPECT_EQ(destination, expected);
}

// The name of a case becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores. Clipping must also shift the source: ClipLeft at dx -3 begins with source
// column 3 in destination column 0. SourcePartlyOutside has only columns 28 to 31 and rows 20 to
// 23 to give, a 4 x 4 corner of the block.
INSTANTIATE_TEST_SUITE_P(
    Copies, RasterCopyTest,
    ::testing::Values(
        CopyCase{"Block", {5, 6, 8, 8, 8, 0, 8, 8}, false},
        CopyCase{"MirrorLeftRight", {12, 6, -8, 8, 8, 8, 8, 8}, false},
        CopyCase{"MirrorTopBottom", {5, 13, 8, -8, 8, 8, 8, 8}, false},
        CopyCase{"MirrorBoth", {12, 13, -8, -8, 8, 8, 8, 8}, false},
        CopyCase{"EnlargeSixTimes", {0, 0, 48, 48, 8, 8, 8, 8}, false},
        CopyCase{"ClipLeft", {-3, 4, 8, 8, 0, 0, 8, 8}, false},
        CopyCase{"ClipTop", {4, -5, 8, 8, 0, 0, 8, 8}, false},
        CopyCase{"ClipRight", {36, 4, 8, 8, 0, 0, 8, 8}, false},
        CopyCase{"ClipBottom", {4, 27, 8, 8, 0, 0, 8, 8}, false},
        CopyCase{"ClipMirroredAtLeft", {3, 4, -8, 8, 0, 0, 8, 8}, false},
        CopyCase{"EnlargeClippedAtRightAndBottom", {20, 10, 48, 48, 0, 0, 8, 8}, false},
        CopyCase{"SourcePartlyOutside", {4, 4, 8, 8, 28, 20, 8, 8}, false},
        CopyCase{"WhollyOutside", {50, 50, 8, 8, 0, 0, 8, 8}, false},
        CopyCase{"SameImageMirrorInPlace", {7, 0, -8, 8, 0, 0, 8, 8}, true},
        CopyCase{"SameImageMirrorBothInPlace", {7, 7, -8, -8, 0, 0, 8, 8}, true},
        CopyCase{"SameImageOverlappingShift", {1, 1, 16, 16, 0, 0, 16, 16}, true},
        CopyCase{"SameImageEnlargeOverSource", {0, 0, 24, 24, 0, 0, 8, 8}, true}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST(RasterOpsTest, BlockCopyIsAnUnscaledCopy)
{
    const QImage source = numberedImage(16, 16, 3);
    QImage destination = numberedImage(16, 16, 4);
    const QImage expected = expectedCopy(destination, source, {2, 3, 8, 8, 4, 5, 8, 8});
    BlockCopy(destination, 2, 3, 8, 8, source, 4, 5);
    EXPECT_EQ(destination, expected);
}

TEST(RasterOpsTest, MirroredBlockLandsOnTheColumnsItCovers)
{
    // (dx + 7, dy, -8, 8): source column 0 lands on dx + 7, column 7 on dx.
    const QImage source = numberedImage(8, 8, 5);
    QImage destination = numberedImage(24, 8, 6);
    StretchCopy(destination, 8 + 7, 0, -8, 8, source, 0, 0, 8, 8);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(destination.pixel(8 + 7 - x, 3), source.pixel(x, 3)) << "column " << x;
    }
    // Columns 7 and 16 are the neighbours of the covered range 8 to 15 and must be untouched. An
    // off-by-one in the mirrored start would hit one of them.
    EXPECT_EQ(destination.pixel(7, 3), numberedImage(24, 8, 6).pixel(7, 3));
    EXPECT_EQ(destination.pixel(16, 3), numberedImage(24, 8, 6).pixel(16, 3));
}

// The cell copy against the general mirrored copy, for every flip and every
// cell position from wholly outside to wholly inside each edge of both
// surfaces (a 20 x 14 destination, a 13 x 11 source).
TEST(CellCopyTest, GivesTheMirroredStretchCopysPixelsAtEveryEdge)
{
    const QImage source = numberedImage(13, 11, 7);
    const QImage background = numberedImage(20, 14, 8);
    for (const bool mirrorX : {false, true}) {
        for (const bool mirrorY : {false, true}) {
            // At -9 an 8-pixel cell ends at column -2, wholly outside; at 21 it begins past the
            // last column, 19. The offsets for dy and sy keep the rows running past both edges as
            // well.
            for (int d = -9; d <= 21; ++d) {
                for (int s = -9; s <= 14; ++s) {
                    // Columns and rows move together so that each edge meets each other edge.
                    const int dx = d;
                    const int dy = d - 3;
                    const int sx = s;
                    const int sy = s - 2;
                    QImage expected = background;
                    // A mirrored StretchCopy starts at the far column or row, hence + 7, while
                    // CellCopy takes the top left corner for each flip.
                    StretchCopy(expected, mirrorX ? dx + 7 : dx, mirrorY ? dy + 7 : dy, mirrorX ? -8 : 8,
                                mirrorY ? -8 : 8, source, sx, sy, 8, 8);
                    QImage destination = background;
                    CellCopy(WritableRows(destination), dx, dy, ReadableRows(source), sx, sy, mirrorX, mirrorY);
                    ASSERT_EQ(destination, expected)
                        << "mirror " << mirrorX << mirrorY << " at " << dx << ',' << dy << " from " << sx << ',' << sy;
                }
            }
        }
    }
}

TEST(CellCopyTest, ImagesWithoutThirtyTwoBitPixelsAreLeftAlone)
{
    QImage indexed(16, 16, QImage::Format_Indexed8);
    indexed.fill(3);
    const QImage before = indexed;
    QImage destination = numberedImage(16, 16, 9);
    // First the indexed image is the source, then the destination. One unsuitable side is enough
    // for the copy to do nothing.
    CellCopy(WritableRows(destination), 0, 0, ReadableRows(indexed), 0, 0, false, false);
    EXPECT_EQ(destination, numberedImage(16, 16, 9));
    // The temporary source image lives until the end of this statement, so it outlasts the call.
    CellCopy(WritableRows(indexed), 0, 0, ReadableRows(numberedImage(16, 16, 9)), 0, 0, true, true);
    EXPECT_EQ(indexed, before);
}

}  // namespace
}  // namespace quil
