/*
 * Checks that in 8BPP text mode the colour of a map pixel follows from the tile's pixel index
 * alone, whatever palette bits the map entry holds. The fixture loads random indexed tiles and a
 * map that varies tile, flips and palette bits, and the checks then work out the expected pixels
 * from the map's current bytes. The colour lookup is passed in as a function, so one cell check
 * serves both the tile set's own colours and those of a palette file opened later.
 */
#include "TileSetTest.h"

#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QTest>

#include <random>

namespace quil {
namespace {

// 4 x 2 tiles of random indices over 256 distinct colours.
QImage IndexedTiles()
{
    // The fixed seed gives the same picture on each run, so a failing pixel can be reproduced.
    std::mt19937 random(21);
    QImage image(32, 16, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table << qRgb(i, 255 - i, (i * 7) & 0xff);
    // The table has to be in place before the pixels, because setPixel rejects an index beyond the
    // colour table.
    image.setColorTable(table);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, static_cast<uint>(random() % 256));
    return image;
}

QByteArray PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// The top three bits are repeated at the bottom so that the range is filled: 16 becomes 132, and
// 31 becomes 255 instead of 248.
std::uint32_t Widen(unsigned five) { return (five << 3) | (five >> 2); }

// A colour as the console shows it, cut to 5 bits a channel.
std::uint32_t Console(QRgb colour)
{
    return 0xff000000u | Widen(qRed(colour) >> 3) << 16 | Widen(qGreen(colour) >> 3) << 8 | Widen(qBlue(colour) >> 3);
}

// Stored colour i of a raw palette file of 256 colours.
unsigned StoredColour(int i) { return (i * 977 + 31) & 0x7fff; }

std::uint32_t FileColour(int i)
{
    const unsigned stored = StoredColour(i);
    // Red sits in the lowest five bits. For i = 1 the stored value is 1008, which splits into 16,
    // 31 and 0 and gives 0xff84ff00. Blue needs no mask because StoredColour leaves bit 15 clear.
    return 0xff000000u | Widen(stored & 31) << 16 | Widen(stored >> 5 & 31) << 8 | Widen(stored >> 10);
}

// Every tile with every flip, and palette bits differing from cell to cell.
std::vector<std::uint8_t> TextMap()
{
    std::vector<std::uint8_t> bytes;
    for (unsigned k = 0; k < 64; ++k) {
        // For k = 13 this is tile 5, flip value 1 and palette 65 % 16 = 1, so 0x1405, stored as 05
        // 14. On a map 8 cells wide, each row has one flip value.
        const unsigned entry = (k % 8) | (k / 8 % 4) << 10 | (k * 5 % 16) << 12;
        bytes.push_back(static_cast<std::uint8_t>(entry & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

class TextModePaletteViewTest : public TileSetTest {
protected:
    void SetUp() override
    {
        TileSetTest::SetUp();
        form->mnu8BPPText->trigger();
        tiles = IndexedTiles();
        open(files.file(QStringLiteral("logo.png"), PngOf(tiles)));
        ASSERT_TRUE(form->Palette->isIndexed());
        form->mnuPaletteColours->trigger();
        ASSERT_TRUE(form->mnuPaletteColours->isChecked());
        form->Map().replace(TextMap(), 8, 8);
        DrawTileMap(*form, true);
        dialogs.clearRecords();
    }

    void OpenFilePalette()
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i) bytes.append(char(StoredColour(i) & 0xff)).append(char(StoredColour(i) >> 8));
        dialogs.queueFile(files.file(QStringLiteral("logo.gbapal"), bytes));
        form->mnuOpenPalette->trigger();
        ASSERT_TRUE(dialogs.messages().empty());
    }

    // The console's picture of the cell holding `entry`: the tile's index i
    // at each pixel, after the entry's flips, in colour i of `colour`.
    void ExpectCell(int column, int row, unsigned entry, std::uint32_t (*colour)(const QImage&, int))
    {
        const QImage& map = form->picTileMap->image();
        const int tile = entry & 0x3ff;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // The set is 4 tiles wide. Tile 5 flipped horizontally reads x = 0 from column 8 +
                // 7 = 15.
                const int sx = (tile % 4) * 8 + (entry & 0x400 ? 7 - x : x);
                const int sy = (tile / 4) * 8 + (entry & 0x800 ? 7 - y : y);
                ASSERT_EQ(map.pixel(column * 8 + x, row * 8 + y), colour(tiles, tiles.pixelIndex(sx, sy)))
                    << "cell " << column << "," << row << " pixel " << x << "," << y;
            }
    }

    void ExpectEveryCell(std::uint32_t (*colour)(const QImage&, int))
    {
        const std::vector<std::uint8_t> bytes = form->Map().bytes();
        // The entries are read back from the form, so a cell painted by a test is checked against
        // its new entry.
        for (int k = 0; k < 64; ++k) ExpectCell(k % 8, k / 8, bytes[2 * k] | bytes[2 * k + 1] << 8, colour);
    }

    QImage tiles;
};

std::uint32_t TileSetColour(const QImage& tiles, int index) { return Console(tiles.color(index)); }
std::uint32_t PaletteColour(const QImage&, int index) { return FileColour(index); }

TEST_F(TextModePaletteViewTest, APixelOfIndexIShowsPaletteColourIWhateverThePaletteBits)
{
    ExpectEveryCell(TileSetColour);
    OpenFilePalette();
    ExpectEveryCell(PaletteColour);
    // The tile set shows every index in its own colour too.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(form->picTileSet->image().pixel(x, y), FileColour(tiles.pixelIndex(x, y))) << x << "," << y;
}

TEST_F(TextModePaletteViewTest, APaintedCellIsRedrawnWithItsFlips)
{
    OpenFilePalette();
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 8 + 2, 8 + 2));  // tile 6
    form->chkFlipH->setChecked(true);
    form->chkFlipV->setChecked(true);
    // Cell 3,5 held 0x7403 before, so the click changes its tile, its flips and its palette bits.
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(3 * 8 + 3, 5 * 8 + 3));
    ASSERT_EQ(form->Map().entryAt({3, 5}), 0x0c06);
    ExpectEveryCell(PaletteColour);
}

}  // namespace
}  // namespace quil
