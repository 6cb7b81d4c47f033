/*
 * Exports an imported picture as C or assembler source, reads the arrays back out of the written
 * text and compares them with bytes worked out here from out.png, out.bin and out.pal. The helpers
 * pack tiles and colours on their own, so the exporter is not checked against its own code. Dialog
 * changes and answers have to be queued before the command that opens the dialog, and the recorded
 * requests are read afterwards. A last test covers a tile set without colour indices.
 */
#include "ConvertTest.h"
#include "SourceArrays.h"
#include "TestPictures.h"

#include "app/ConvertHostOfMain.h"
#include "convert/CompressionKind.h"
#include "convertgui/SourceExport.h"
#include "convertgui/frmImport.h"
#include "support/TileSetFixtures.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>

namespace quil {
namespace {

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value; a file that
// does not open is recorded as a failure and reads as empty.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

std::vector<std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The tile set picture as the console holds it, packed here on its own:
// 4BPP two pixels a byte, the left one low, only the low nibble of an index.
std::vector<std::uint8_t> ExpectedTiles(const QImage& tileSet, bool fourBpp)
{
    // Goes tile by tile from left to right and top to bottom, then row by row inside the tile,
    // which gives 32 bytes a tile in 4BPP and 64 in 8BPP. The picture must be indexed, with sides
    // that are multiples of 8. Indices 0x13 and 0x25 side by side in 4BPP become (0x25 & 15) << 4
    // | (0x13 & 15) = 0x53.
    std::vector<std::uint8_t> bytes;
    for (int ty = 0; ty < tileSet.height(); ty += 8)
        for (int tx = 0; tx < tileSet.width(); tx += 8)
            for (int y = ty; y < ty + 8; ++y)
                for (int x = tx; x < tx + 8; x += fourBpp ? 2 : 1)
                    bytes.push_back(fourBpp ? static_cast<std::uint8_t>((tileSet.pixelIndex(x, y) & 15) |
                                                                        (tileSet.pixelIndex(x + 1, y) & 15) << 4)
                                            : static_cast<std::uint8_t>(tileSet.pixelIndex(x, y)));
    return bytes;
}

// The JASC-PAL file's colours as 15-bit console colours, black up to `count`.
std::vector<std::uint8_t> ExpectedPalette(const QString& palPath, std::size_t count)
{
    const QStringList lines = QString::fromLatin1(FileBytes(palPath)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::vector<std::uint8_t> bytes;
    for (qsizetype i = 3; i < lines.size() && bytes.size() < 2 * count; ++i) {
        const QStringList rgb = lines[i].split(QLatin1Char(' '));
        // Red lands in the low five bits and blue in the high ones: "255 128 0" gives 31 | 16 << 5
        // = 0x021F, stored low byte first as 1F 02.
        const unsigned colour = (rgb[0].toUInt() >> 3) | (rgb[1].toUInt() >> 3) << 5 | (rgb[2].toUInt() >> 3) << 10;
        bytes.push_back(static_cast<std::uint8_t>(colour));
        bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
    }
    bytes.resize(2 * count, 0);
    return bytes;
}

// Rounds the length up to a multiple of `element`, which must not be zero, and fills with zeros: 7
// bytes with element 2 become 8, while 8 stay 8.
std::vector<std::uint8_t> PaddedTo(std::vector<std::uint8_t> bytes, std::size_t element)
{
    bytes.resize((bytes.size() + element - 1) / element * element, 0);
    return bytes;
}

// Decompress is not told which kind to expect, so a successful unpacking alone does not show that
// the chosen compression was used; the test asks DetectCompression for that.
std::vector<std::uint8_t> Unpacked(const std::vector<std::uint8_t>& array, bool compressed)
{
    if (!compressed) return array;
    const DecompressResult result = Decompress(array);
    EXPECT_TRUE(result.ok()) << Describe(result.status);
    return result.bytes;
}

// The three fields have to agree: the filter picks the language and compression in the save
// dialog, and the other two say what the written file must then contain.
struct ExportCase {
    int filter;  // 1-based entry of the save dialog
    bool assembler;
    CompressionKind compression;
};

const ExportCase kExportCases[] = {
    {1, false, CompressionKind::None}, {2, false, CompressionKind::Lz77}, {3, false, CompressionKind::RunLength},
    {4, true, CompressionKind::None},  {5, true, CompressionKind::Lz77},  {6, true, CompressionKind::RunLength},
};

// modeIndex is set in frmImport's mode list; fourBpp must match it, as it picks the source picture
// and the way the expected bytes are packed.
struct ExportMode {
    int modeIndex;
    bool fourBpp;
};

class ExportSourceTest : public ConvertTest,
                         public ::testing::WithParamInterface<std::tuple<ExportCase, ExportMode>> {};

TEST_P(ExportSourceTest, TheArraysHoldTheMapTheTilesAndThePalette)
{
    const auto [c, mode] = GetParam();
    const QImage picture = mode.fourBpp ? BankedPicture(10, 6, 16, 3, 21) : ManyColourPicture(9, 7, 20, 90, 22);
    onImportDialog([mode](frmImport& dialog) { dialog.cmbMode->setCurrentIndex(mode.modeIndex); });
    importPicture(writePicture(picture, QStringLiteral("picture.png")), QStringLiteral("out"));
    ASSERT_TRUE(form->mnuExportSource->isEnabled());

    const QString suffix = c.assembler ? QStringLiteral(".s") : QStringLiteral(".c");
    // Drops the import's own dialogs from the record, so the counts below are those of the export.
    dialogs.clearRecords();
    // The hyphen and the space cannot stand in a C identifier: the arrays are expected as
    // title_screen_2_..., while the file names and the #include keep the name as typed.
    dialogs.queueFile(path(QStringLiteral("title-screen 2") + suffix), c.filter);
    form->mnuExportSource->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("Export Source As..."));
    EXPECT_EQ(dialogs.fileRequests()[0].filters.size(), 6u);

    const QString body = QString::fromLatin1(FileBytes(path(QStringLiteral("title-screen 2") + suffix)));
    const QString header = QString::fromLatin1(FileBytes(path(QStringLiteral("title-screen 2.h"))));
    auto arrays = ReadSourceArrays(body, c.assembler);
    ASSERT_EQ(arrays.size(), 3u) << body.toStdString();
    const bool compressed = c.compression != CompressionKind::None;
    const std::vector<std::uint8_t> map = Bytes(FileBytes(path(QStringLiteral("out.bin"))));
    // An uncompressed map may need a zero byte to fill its last 2-byte element; a compressed one
    // must unpack to the exact length of out.bin.
    EXPECT_EQ(Unpacked(arrays[QStringLiteral("title_screen_2_map")], compressed),
              compressed ? map : PaddedTo(map, 2));
    EXPECT_EQ(Unpacked(arrays[QStringLiteral("title_screen_2_tiles")], compressed),
              ExpectedTiles(QImage(path(QStringLiteral("out.png"))), mode.fourBpp));
    if (compressed) {
        EXPECT_EQ(DetectCompression(arrays[QStringLiteral("title_screen_2_map")]), c.compression);
    }

    // The palette reaches the map's highest bank, or the highest colour index.
    int highest = 0;
    if (mode.fourBpp) {
        // A 4BPP map entry is two bytes, low byte first, with the bank in the top four bits of the
        // second: a high byte of 0x24 means bank 2.
        for (std::size_t i = 1; i < map.size(); i += 2) highest = std::max(highest, map[i] >> 4);
    } else {
        const QImage tileSet(path(QStringLiteral("out.png")));
        for (int y = 0; y < tileSet.height(); ++y)
            for (int x = 0; x < tileSet.width(); ++x) highest = std::max(highest, tileSet.pixelIndex(x, y));
    }
    // Highest bank 2 gives 16 * 3 = 48 colours; highest index 90 in 8BPP gives 91.
    const std::size_t colours = mode.fourBpp ? 16u * (highest + 1) : highest + 1u;
    EXPECT_EQ(arrays[QStringLiteral("title_screen_2_pal")],
              ExpectedPalette(path(QStringLiteral("out.pal")), colours));

    for (const auto& [name, bytes] : arrays) {
        // The length in the header counts the bytes as stored in the array, so after compression,
        // not the unpacked size.
        EXPECT_TRUE(header.contains(QStringLiteral("#define %1_length %2\n").arg(name).arg(bytes.size())))
            << name.toStdString();
    }
    EXPECT_TRUE(header.contains(QStringLiteral("extern const unsigned int title_screen_2_tiles[];")));
    EXPECT_EQ(body.contains(QStringLiteral("#include \"title-screen 2.h\"")), !c.assembler);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportSourceTest,
                         ::testing::Combine(::testing::ValuesIn(kExportCases),
                                            ::testing::Values(ExportMode{0, true}, ExportMode{1, false})));

TEST_F(ConvertTest, ExportSourceNeedsAnIndexedTileSet)
{
    EXPECT_FALSE(form->mnuExportSource->isEnabled());
    TileSetFixtures files;
    OpenTileSet(*form, dialogs, files.png(64, 64));
    ASSERT_FALSE(form->State.TileSetPath.isEmpty());
    EXPECT_FALSE(form->mnuExportSource->isEnabled()) << "a truecolour tile set has no colour indices";
    dialogs.clearRecords();

    // A disabled QAction ignores trigger(), so the handler is called directly to reach its own
    // check and message.
    mnuExportSource_Click(ConvertHostOf(*form));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Export Source needs an indexed TileSet: a PNG, BMP or GIF image with a colour table."));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    EXPECT_TRUE(dialogs.fileRequests().empty());
}

}  // namespace
}  // namespace quil
