/*
 * Checks that HoldsWholeImage tells complete image files from ones cut short. Sample files are
 * built in memory, some by the shared fixtures and one byte by byte here, then shortened at chosen
 * offsets and written to disk, since the function takes a path. A second test has Qt decode the
 * hand-made bitmap, which guards the cases built on it. The last one passes paths that hold no
 * readable file.
 */
#include "tileset/ImageCompleteness.h"

#include "support/TileSetFixtures.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace quil {
namespace {

// Writes the low `size` bytes of value, lowest first, over bytes already there, so the array must
// reach offset + size. 0xff0000 in 4 bytes becomes 00 00 ff 00, which a bitmap's blue, green, red,
// zero table reads as red.
void PutLittle(QByteArray& bytes, int offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// An 8 x 8 bitmap of two colours, coded with 8-bit runs: every row is one
// run of index 1 over a literal run of three indexes, the first row is
// reached by a delta jump, and the data end with the end-of-bitmap mark.
QByteArray RunLengthBitmap()
{
    constexpr int HeaderBytes = 14 + 40 + 2 * 4;
    QByteArray data;
    // The lengths are passed because the codes hold zero bytes, at which a plain string append
    // would stop.
    data.append("\x00\x02\x00\x01", 4);  // delta: one row up
    for (int row = 1; row < 8; ++row) {
        data.append("\x05\x01", 2);              // five pixels of index 1
        data.append("\x00\x03\x00\x01\x00\x00", 6);  // literal 0, 1, 0 and a pad byte
        data.append("\x00\x00", 2);              // end of line
    }
    data.append("\x00\x01", 2);  // end of bitmap

    QByteArray bytes(HeaderBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittle(bytes, 2, static_cast<std::uint32_t>(HeaderBytes + data.size()), 4);
    PutLittle(bytes, 10, HeaderBytes, 4);
    PutLittle(bytes, 14, 40, 4);
    PutLittle(bytes, 18, 8, 4);
    PutLittle(bytes, 22, 8, 4);
    PutLittle(bytes, 26, 1, 2);
    PutLittle(bytes, 28, 8, 2);
    PutLittle(bytes, 30, 1, 4);  // 8-bit runs
    PutLittle(bytes, 34, static_cast<std::uint32_t>(data.size()), 4);
    PutLittle(bytes, 46, 2, 4);  // colours used
    PutLittle(bytes, 54, 0xff0000, 4);
    PutLittle(bytes, 58, 0x00ff00, 4);
    return bytes + data;
}

// The GIF with a graphic control extension before its image.
QByteArray WithExtension(QByteArray gif)
{
    // 6 bytes of signature and 7 of screen descriptor come before a table of 256 three-byte
    // colours, so the next block starts at byte 781. A GIF with a smaller table would be split in
    // the wrong place.
    constexpr int AfterColourTable = 13 + 3 * 256;
    gif.insert(AfterColourTable, QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8));
    return gif;
}

struct Case {
    const char* name;
    QByteArray bytes;
    TileSetKind kind;
    bool whole;
};

TEST(ImageCompletenessTest, FilesCutShortAreNotWhole)
{
    const QImage pattern = TileSetFixtures::TilePattern(16, 8);
    const QByteArray rgb = TileSetFixtures::BmpBytes(pattern);
    const QByteArray indexed = TileSetFixtures::BmpBytes(pattern.convertToFormat(QImage::Format_Indexed8));
    const QByteArray runs = RunLengthBitmap();
    const QByteArray gif = TileSetFixtures::GifBytes(TileSetFixtures::TilePattern(8, 8));
    const QByteArray png = TileSetFixtures::PngBytes(pattern);

    // Several cuts rest on exact sizes. A row of 16 one-byte pixels needs no padding, so 16 bytes
    // less is one row less. The run-length file has 62 header and 76 data bytes; 138 / 2 + 1 = 70
    // keeps the delta, the first run and the literal's two-byte head without its indexes. In the
    // GIF, the last byte is the trailer and the one before it ends the image data.
    const Case cases[] = {
        {"24-bit bitmap", rgb, TileSetKind::Bmp, true},
        {"24-bit bitmap as DIB", rgb, TileSetKind::Dib, true},
        {"24-bit bitmap without its last byte", rgb.chopped(1), TileSetKind::Bmp, false},
        {"24-bit bitmap with half its rows", rgb.left(rgb.size() / 2), TileSetKind::Bmp, false},
        {"bitmap header only", rgb.left(54), TileSetKind::Bmp, false},
        {"bitmap cut inside the header", rgb.left(20), TileSetKind::Bmp, false},
        {"empty bitmap", QByteArray(), TileSetKind::Bmp, false},
        {"8-bit bitmap", indexed, TileSetKind::Bmp, true},
        {"8-bit bitmap without its last row", indexed.chopped(16), TileSetKind::Bmp, false},
        {"run-length bitmap", runs, TileSetKind::Bmp, true},
        {"run-length bitmap without its end mark", runs.chopped(2), TileSetKind::Bmp, false},
        {"run-length bitmap cut in a literal run", runs.left(runs.size() / 2 + 1), TileSetKind::Bmp, false},
        {"GIF", gif, TileSetKind::Gif, true},
        {"GIF without its trailer", gif.chopped(1), TileSetKind::Gif, true},
        {"GIF without its last data block end", gif.chopped(2), TileSetKind::Gif, false},
        {"GIF cut in its image data", gif.left(gif.size() - 20), TileSetKind::Gif, false},
        {"GIF cut in its colour table", gif.left(100), TileSetKind::Gif, false},
        {"GIF with an extension", WithExtension(gif), TileSetKind::Gif, true},
        {"GIF with a cut extension", WithExtension(gif).left(13 + 3 * 256 + 5), TileSetKind::Gif, false},
        {"GIF of no image", gif.left(13 + 3 * 256) + ";", TileSetKind::Gif, false},
        {"PNG, judged by its own loader", png.left(40), TileSetKind::Png, true},
    };
    TileSetFixtures files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name has no extension, so beside the bytes only the kind argument says what the file
        // is.
        const QString path = files.file(QStringLiteral("image"), c.bytes);
        EXPECT_EQ(HoldsWholeImage(QFile::encodeName(path).toStdString(), c.kind), c.whole);
    }
}

TEST(ImageCompletenessTest, WholeFilesAreWhatQtDecodesCompletely)
{
    // The hand-made run-length bitmap must be one Qt reads, or the case
    // above proves nothing.
    const QImage runs = QImage::fromData(RunLengthBitmap(), "BMP");
    // An image Qt can't decode is null and has size 0 x 0, so the test stops here before reading
    // pixels.
    ASSERT_EQ(runs.size(), QSize(8, 8));
    EXPECT_EQ(runs.pixel(0, 0), qRgb(0, 0xff, 0));
    EXPECT_EQ(runs.pixel(5, 0), qRgb(0xff, 0, 0));
    EXPECT_EQ(runs.pixel(6, 0), qRgb(0, 0xff, 0));
    // Rows are stored bottom-up: the delta skips y = 7, so the first coded row is y = 6, and its
    // last literal index is 0, red.
    EXPECT_EQ(runs.pixel(7, 6), qRgb(0xff, 0, 0));
}

TEST(ImageCompletenessTest, UnreadablePathsAreNotWhole)
{
    TileSetFixtures files;
    const std::string folder = QFile::encodeName(files.path(QString())).toStdString();
    const std::string missing = QFile::encodeName(files.path(QStringLiteral("missing.bmp"))).toStdString();
    for (const std::string& path : {folder, missing}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(HoldsWholeImage(path, TileSetKind::Bmp));
        EXPECT_FALSE(HoldsWholeImage(path, TileSetKind::Gif));
    }
}

}  // namespace
}  // namespace quil
