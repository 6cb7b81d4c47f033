/*
 * Works out which colour each pixel should have when tiles are shown through console palettes, and
 * compares that with the map, the tile set, the previews, the swatches and the exported PNGs.
 * openIndexedTileSet() keeps Qt's own reading of the image in indices, the two palette helpers
 * record what a file should put in each slot in fromFile, and expectedPixel() combines both. These
 * helpers therefore have to run before expectCell(), and in the same order as the files reach the
 * window. The remaining tests cover refused palette files, failed exports and the remembered check
 * mark.
 */
#include "TileSetTest.h"
#include "support/HostileFiles.h"

#include "app/SettingsKeys.h"
#include "files/RegularFile.h"
#include "palette/ConsolePalette.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tileset/ColorMode.h"
#include "window/PaletteColours.h"
#include "tileset/TilePicking.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <array>
#include <optional>
#include <random>

namespace quil {
namespace {

constexpr int kWidth = 32;   // 4 x 2 tiles
constexpr int kHeight = 16;
// Has to stay equal to (kWidth / 8) * (kHeight / 8), here 4 * 2, because map entries are made
// modulo this number.
constexpr int kTiles = 8;

// Red alone makes the 256 colours distinct; 40, for example, gives (40, 215, 24), since 280 wraps
// to 24. Rounded to five bits, neighbours can still coincide: 0 and 1 both become 0, 31, 0.
QRgb TableColour(int i) { return qRgb(i, 255 - i, (i * 7) & 0xff); }

// Random indices over a table of 256 distinct colours.
QImage IndexedPattern(unsigned seed)
{
    // The standard fixes the output of this engine for a given seed, and no distribution is used,
    // so a seed gives the same picture on each platform.
    std::mt19937 random(seed);
    QImage image(kWidth, kHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table << TableColour(i);
    image.setColorTable(table);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, static_cast<uint>(random() % 256));
    return image;
}

// A 4-bit bitmap, written by hand (Qt writes none): indices x + y mod 16
// over a table of 16 colours.
QByteArray FourBitBmp()
{
    QByteArray bytes;
    auto put16 = [&](int v) { bytes.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    // Both helpers write the low byte first, as the BMP format needs, whatever the byte order of
    // the machine.
    auto put32 = [&](int v) { put16(v & 0xffff); put16((v >> 16) & 0xffff); };
    // Two pixels share a byte, so a row takes 16 bytes. BMP rows must be a multiple of 4 bytes
    // long, and with this width no padding is needed; another width could need some.
    const int rowBytes = kWidth / 2;
    const int tableBytes = 16 * 4;
    bytes.append("BM");
    // The whole file: 14 + 40 bytes of headers, 64 of colour table and 256 of pixels, 374 in all.
    // The pixel offset written two lines below is 118, the same sum without the pixels.
    put32(14 + 40 + tableBytes + rowBytes * kHeight);
    put32(0);
    put32(14 + 40 + tableBytes);
    put32(40);
    put32(kWidth);
    put32(kHeight);
    put16(1);
    put16(4);
    put32(0);
    put32(rowBytes * kHeight);
    put32(0);
    put32(0);
    put32(16);
    put32(0);
    // The table stores blue before green and red, with a zero byte after them.
    for (int i = 0; i < 16; ++i) bytes.append(char(qBlue(TableColour(i)))).append(char(qGreen(TableColour(i))))
                                     .append(char(qRed(TableColour(i)))).append('\0');
    // The left pixel goes into the high half of the byte: at x = 14, y = 3 the indices are 17 % 16
    // = 1 and 18 % 16 = 2, which gives 0x12.
    for (int y = kHeight - 1; y >= 0; --y)  // bottom-up rows
        for (int x = 0; x < kWidth; x += 2)
            bytes.append(char((((x + y) % 16) << 4) | ((x + 1 + y) % 16)));
    return bytes;
}

QByteArray Saved(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT is used because a fatal assertion can't stand in a function that returns a value. If
    // saving fails, the test is marked as failed and the bytes are still returned.
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// What Qt's own readers see in the file, as indices.
QImage FileIndices(const QString& path)
{
    QImageReader reader(path);
    // The contents decide the format, so the suffix of the file plays no part.
    reader.setDecideFormatFromContent(true);
    // Qt reads one-bit images in a mono format. The conversion gives them one index per byte as
    // well, with their colour table kept.
    return reader.read().convertToFormat(QImage::Format_Indexed8);
}

// Spreads five bits over eight by repeating the top three at the bottom, so that 0 stays 0 and 31
// becomes 255; 16 becomes 132.
std::uint32_t Widen(unsigned five) { return (five << 3) | (five >> 2); }

// Rounds a colour to what the console can store: each channel loses its low three bits and is
// widened again, so 200 becomes 25 and then 206. The result is opaque whatever alpha came in.
std::uint32_t ConsoleOf(QRgb colour)
{
    return 0xff000000u | (Widen(qRed(colour) >> 3) << 16) | (Widen(qGreen(colour) >> 3) << 8) |
           Widen(qBlue(colour) >> 3);
}

// 256 stored console colours, the top bit set on every other one.
std::vector<std::uint8_t> RawPaletteBytes()
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        // Slot 1 gives 138, and with the top bit set 0x808A, stored as 8A 80. The mask matters for
        // the last slots: 255 gives 33412, which wraps to 644.
        const int stored = ((i * 131 + 7) & 0x7fff) | ((i & 1) << 15);
        bytes.push_back(static_cast<std::uint8_t>(stored & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(stored >> 8));
    }
    return bytes;
}

// Repeats the formula of RawPaletteBytes() without the top bit, so the two must change together,
// and a reader that lets that bit into a colour fails. Red is in the low five bits, then green,
// then blue: slot 1 holds 138, which is red 10, green 4 and blue 0.
std::uint32_t RawPaletteColour(int slot)
{
    const unsigned stored = (slot * 131 + 7) & 0x7fff;
    return 0xff000000u | (Widen(stored & 31) << 16) | (Widen((stored >> 5) & 31) << 8) | Widen(stored >> 10);
}

// fromFile mirrors the palette files opened in the current window and is filled by the helpers
// alone. Restarting the window does not empty it, so a test that restarts and then compares
// against slots without a file has to reset it.
class PaletteColoursTest : public TileSetTest {
protected:
    // The default seed matters: the test of the switched-off view builds its true-colour twin from
    // IndexedPattern(1) and expects the same picture.
    QString indexedPng(unsigned seed = 1) { return files.file("tiles.png", Saved(IndexedPattern(seed), "PNG")); }

    void openIndexedTileSet(const QString& path)
    {
        open(path);
        // The path changes only if the file was accepted, so a refused image stops here instead of
        // leaving later checks to run on the previous tile set.
        ASSERT_EQ(form->State.TileSetPath, path);
        ASSERT_TRUE(form->Palette->isIndexed());
        indices = FileIndices(path);
        // Messages from opening are dropped, so the tests can count their own from zero.
        dialogs.clearRecords();
    }

    void openRawPalette()
    {
        const std::vector<std::uint8_t> bytes = RawPaletteBytes();
        dialogs.queueFile(files.file("console.pal", QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<int>(bytes.size()))));
        // The item takes the file queued just before, so the queue has to be filled first.
        form->mnuOpenPalette->trigger();
        // Earlier messages would also fail this, so the records must be clear before the call.
        ASSERT_TRUE(dialogs.messages().empty());
        // The file holds 256 colours, so it fills every slot, whichever palette the list has
        // selected.
        for (int slot = 0; slot < 256; ++slot) fromFile[slot] = RawPaletteColour(slot);
    }

    // A JASC-PAL file of `count` colours, opened with cmbPal at `bank`.
    void openJascPalette(const QString& name, int count, int bank, int seed)
    {
        QByteArray text = "JASC-PAL\r\n0100\r\n" + QByteArray::number(count) + "\r\n";
        for (int i = 0; i < count; ++i) {
            const QRgb colour = JascColour(seed, i);
            text += QByteArray::number(qRed(colour)) + ' ' + QByteArray::number(qGreen(colour)) + ' ' +
                    QByteArray::number(qBlue(colour)) + "\r\n";
        }
        // The palette has to be selected before the file is opened, because a file of up to 16
        // colours goes into the selected bank.
        form->cmbPal->setCurrentIndex(bank);
        dialogs.queueFile(files.file(name, text));
        form->mnuOpenPalette->trigger();
        ASSERT_TRUE(dialogs.messages().empty());
        // A longer file ignores the selected bank and starts at slot 0.
        const int first = count <= 16 ? bank * 16 : 0;
        // Rounds up to whole banks: 20 colours take (20 + 15) / 16 = 2.
        const int banks = count <= 16 ? 1 : (count + 15) / 16;
        // The rest of the last bank becomes opaque black: 20 colours blacken slots 20 to 31, and 5
        // colours in bank 2 blacken slots 37 to 47.
        for (int i = 0; i < banks * 16; ++i)
            fromFile[first + i] = i < count ? ConsoleOf(JascColour(seed, i)) : 0xff000000u;
    }

    // The seed enters red and blue, so two files differ in the same slot: colour 0 is (50, 7, 1)
    // for seed 1 and (100, 7, 2) for seed 2.
    static QRgb JascColour(int seed, int i) { return qRgb((seed * 50 + i * 13) & 0xff, (i * 29 + 7) & 0xff, (seed + i * 91) & 0xff); }

    // The item toggles, so this may only be called while the view is off; the check mark is
    // remembered, and after a restart it may already be set. An indexed tile set must be open too,
    // since the item is disabled without one and a disabled action ignores trigger().
    void turnOn()
    {
        form->mnuPaletteColours->trigger();
        ASSERT_TRUE(form->mnuPaletteColours->isChecked());
    }

    // The bytes must fit the mode: width * height * 2 in 4BPP and width * height in 8BPP.
    // Replacing them is followed by an explicit redraw, so that the picture can be compared at
    // once.
    void setMap(int width, int height, const std::vector<std::uint8_t>& bytes)
    {
        form->Map().replace(bytes, width, height);
        DrawTileMap(*form, form->Is4BPP());
    }

    // The colour the console shows at pixel (x, y) of a cell holding the
    // entry, from the file's indices and the raw palette.
    std::uint32_t expectedPixel(unsigned entry, int x, int y, bool fourBpp) const
    {
        // A 4BPP entry holds the tile in bits 0 to 9, the flips in bits 10 and 11 and the palette
        // in bits 12 to 15. 0x3405 is tile 5, flipped sideways, in palette 3. An 8BPP entry is
        // just the tile number.
        const int tile = fourBpp ? entry & 0x3ff : entry;
        const bool h = fourBpp && (entry & 0x400);
        const bool v = fourBpp && (entry & 0x800);
        const int bank = fourBpp ? entry >> 12 : 0;
        // Assumes a tile set 4 tiles wide. Tile 5 starts at (8, 8), so with a sideways flip pixel
        // (0, 0) of the cell comes from (15, 8).
        const int sx = (tile % 4) * 8 + (h ? 7 - x : x);
        const int sy = (tile / 4) * 8 + (v ? 7 - y : y);
        const int index = indices.pixelIndex(sx, sy);
        // A slot no file filled shows the pixel as the plain view does.
        auto shown = [&](int slot) { return fromFile[slot].value_or(ConsoleOf(indices.color(index))); };
        // The first colour of each bank is transparent, so those pixels show slot 0, whatever the
        // palette of the cell.
        const std::uint32_t backdrop = fromFile[0].value_or(ConsoleOf(indices.color(0)));
        // In 8BPP the whole index is the slot and only index 0 is backdrop. In 4BPP only its low
        // four bits count: index 37 in palette 3 shows slot 3 * 16 + 5 = 53.
        if (!fourBpp) return index == 0 ? backdrop : shown(index);
        return index % 16 == 0 ? backdrop : shown(bank * 16 + index % 16);
    }

    void expectCell(const QImage& picture, int left, int top, unsigned entry, bool fourBpp) const
    {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(picture.pixel(left + x, top + y), expectedPixel(entry, x, y, fourBpp))
                    << "entry " << std::hex << entry << std::dec << " pixel " << x << "," << y;
    }

    void paintAt(int column, int row)
    {
        // The offset of 3 puts the click inside the 8-pixel cell, away from its borders.
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(column * 8 + 3, row * 8 + 3));
    }
    void pickAt(int column, int row)
    {
        // The right button takes the cell's entry into the brush, so paintAt() can put it down
        // again elsewhere.
        QTest::mouseClick(form->picTileMap, Qt::RightButton, Qt::NoModifier, QPoint(column * 8 + 3, row * 8 + 3));
    }
    // Sets the whole brush, so nothing from an earlier stroke or a reset is left in it. The click
    // assumes 4 tiles per row: tile 5 is hit at (10, 10).
    void selectBrush(int tile, int palette, bool h, bool v)
    {
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint((tile % 4) * 8 + 2, (tile / 4) * 8 + 2));
        form->cmbPal->setCurrentIndex(palette);
        form->chkFlipH->setChecked(h);
        form->chkFlipV->setChecked(v);
    }

    // Qt's reading of the tile set opened last through openIndexedTileSet(). A plain open() leaves
    // the old one here.
    QImage indices;
    // The colour a file gave each slot, while it holds one.
    std::array<std::optional<std::uint32_t>, 256> fromFile{};
};

// Every entry of a 4BPP map: each tile with each flip and each palette.
std::vector<std::uint8_t> EveryLookMap()
{
    std::vector<std::uint8_t> bytes;
    for (unsigned k = 0; k < 64; ++k) {
        // Cell 13 is tile 5 with a sideways flip in palette 65 % 16 = 1, which gives 0x1405. Each
        // tile meets all four flip combinations, and since 5 is odd any 16 cells in a row go
        // through all 16 palettes. The entries repeat after 32 cells.
        const unsigned entry = (k % kTiles) | ((k / 8 % 4) << 10) | ((k * 5 % 16) << 12);
        bytes.push_back(static_cast<std::uint8_t>(entry & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

struct IndexedKind {
    const char* name;
    // Returns the path to open, after writing the file through the fixtures where it doesn't exist
    // yet. A plain function pointer is enough because the lambdas capture nothing.
    QString (*write)(TileSetFixtures& files);
};

TEST_F(PaletteColoursTest, EveryIndexedKindOfTileSetKeepsItsIndicesAndColourTable)
{
    const IndexedKind kinds[] = {
        {"PNG of 1 bit", [](TileSetFixtures&) { return QStringLiteral(QUIL_PNGSUITE_DIR "/basn3p01.png"); }},
        {"PNG of 2 bits", [](TileSetFixtures&) { return QStringLiteral(QUIL_PNGSUITE_DIR "/basn3p02.png"); }},
        {"PNG of 4 bits", [](TileSetFixtures&) { return QStringLiteral(QUIL_PNGSUITE_DIR "/basn3p04.png"); }},
        {"PNG of 8 bits", [](TileSetFixtures& f) { return f.file("p8.png", Saved(IndexedPattern(3), "PNG")); }},
        {"interlaced PNG", [](TileSetFixtures&) { return QStringLiteral(QUIL_PNGSUITE_DIR "/basi3p04.png"); }},
        {"BMP of 1 bit",
         [](TileSetFixtures& f) {
             QImage mono = IndexedPattern(4).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
             // Neither colour is black or white, so a reader that replaced the table by a default
             // one would be noticed.
             mono.setColorTable({qRgb(10, 200, 30), qRgb(250, 40, 120)});
             return f.file("b1.bmp", Saved(mono, "BMP"));
         }},
        {"BMP of 4 bits", [](TileSetFixtures& f) { return f.file("b4.bmp", FourBitBmp()); }},
        {"BMP of 8 bits", [](TileSetFixtures& f) { return f.file("b8.bmp", Saved(IndexedPattern(5), "BMP")); }},
        {"GIF", [](TileSetFixtures& f) { return f.gif(32, 16, QStringLiteral("g.gif")); }},
    };
    for (const IndexedKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = kind.write(files);
        // All kinds go through the same window, so each image also has to replace what was kept of
        // the one before it.
        openIndexedTileSet(path);
        const IndexedImage& kept = form->Palette->tileSet();
        ASSERT_EQ(kept.width, indices.width());
        ASSERT_EQ(kept.height, indices.height());
        for (int y = 0; y < kept.height; ++y)
            for (int x = 0; x < kept.width; ++x) ASSERT_EQ(kept.at(x, y), indices.pixelIndex(x, y)) << x << "," << y;
        // The table may be shorter than 256 colours, so only the entries the file has are
        // compared. They are kept in console colours, hence ConsoleOf().
        const QList<QRgb> table = indices.colorTable();
        for (int i = 0; i < table.size(); ++i) EXPECT_EQ(kept.colourTable[i], ConsoleOf(table[i])) << i;
        EXPECT_TRUE(form->mnuPaletteColours->isEnabled());
        // The picture is drawn as before, whatever is kept beside it.
        ExpectSameImage(form->picTileSet->image(), fileImage(path));
    }
}

// A grey PNG of up to 8 bits is an index image: its grey levels are the
// indices, shown as grey in the plain view and by index in the palette's.
TEST_F(PaletteColoursTest, GreyPngsOfUpToEightBitsAreColouredByTheirLevels)
{
    for (const char* name : {"basn0g01", "basn0g02", "basn0g04", "basn0g08", "basi0g04"}) {
        SCOPED_TRACE(name);
        restartWindow();
        const QString path = QStringLiteral(QUIL_PNGSUITE_DIR "/%1.png").arg(QLatin1String(name));
        // The last two digits of the name are the bit depth: "basn0g04" gives 4.
        const int depth = QString::fromLatin1(name).right(2).toInt();
        open(path);
        ASSERT_TRUE(form->Palette->isIndexed());
        const QImage grey = fileImage(path);
        const QImage plain = form->picTileSet->image().copy();
        // The setting outlives the restart, so from the second image on the view is already on and
        // another trigger would turn it off.
        if (!form->mnuPaletteColours->isChecked()) turnOn();
        // Up to 16 levels, every bank without a file shows the plain view.
        if (depth <= 4) ExpectSameImage(form->picTileSet->image(), plain);
        openRawPalette();
        // The tile set picture follows the palette of the brush, so this choice decides which bank
        // the pixels below come from.
        form->cmbPal->setCurrentIndex(5);
        const QImage shown = form->picTileSet->image();
        // The distance between two grey levels: 2 bits give 255 / 3 = 85, so the greys 0, 85, 170
        // and 255 are the levels 0 to 3. With 8 bits it is 1.
        const int step = 255 / ((1 << depth) - 1);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                const int level = qGray(grey.pixel(x, y)) / step;
                // Level 37 in palette 5 shows slot 85, while level 32 is the first colour of its
                // bank and falls back to slot 0.
                const int slot = level % 16 == 0 ? 0 : 5 * 16 + level % 16;
                ASSERT_EQ(shown.pixel(x, y), RawPaletteColour(slot)) << x << "," << y;
            }
    }
    restartWindow();
    const QString sixteen = QStringLiteral(QUIL_PNGSUITE_DIR "/basn0g16.png");
    open(sixteen);
    ASSERT_EQ(form->State.TileSetPath, sixteen);
    // 16-bit grey levels don't fit a table of 256, so this file counts as true colour and the item
    // stays disabled.
    EXPECT_FALSE(form->Palette->isIndexed());
    EXPECT_FALSE(form->mnuPaletteColours->isEnabled());
}

TEST_F(PaletteColoursTest, TrueColourTileSetsLeaveTheViewDisabledWithAReason)
{
    // Stored before the restart, so the new window starts with the check mark set. The test can
    // then tell a checked item from a view that is really shown.
    QSettings().setValue(settings::ShowPaletteColours, true);
    restartWindow();
    ASSERT_TRUE(form->mnuPaletteColours->isChecked());
    for (const QString& path : {files.png(32, 16), files.bmp(32, 16)}) {
        open(path);
        ASSERT_EQ(form->State.TileSetPath, path);
        EXPECT_FALSE(form->Palette->isIndexed());
        EXPECT_FALSE(form->mnuPaletteColours->isEnabled());
        EXPECT_EQ(form->mnuPaletteColours->toolTip(),
                  "Needs an indexed tile set: a PNG, BMP or GIF image with a colour table");
        EXPECT_FALSE(form->Palette->isShown());
        EXPECT_TRUE(form->cmbPal->itemIcon(0).isNull());
        ExpectSameImage(form->picTileSet->image(), fileImage(path));
    }
    // Nobody clicks the item here: the check mark stayed set, so the view has to come back as soon
    // as a tile set allows it.
    openIndexedTileSet(indexedPng());
    EXPECT_TRUE(form->mnuPaletteColours->isEnabled());
    EXPECT_EQ(form->mnuPaletteColours->toolTip(), "Shows every cell in the colours of its palette, as the console does");
    EXPECT_TRUE(form->Palette->isShown());
}

TEST_F(PaletteColoursTest, TheMapShowsEachCellInItsPalettesColoursInBothModes)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    turnOn();
    const std::vector<std::uint8_t> bytes = EveryLookMap();
    setMap(8, 8, bytes);
    for (int k = 0; k < 64; ++k)
        expectCell(form->picTileMap->image(), (k % 8) * 8, (k / 8) * 8, bytes[2 * k] | (bytes[2 * k + 1] << 8), true);

    // A tile set is loaded, so the switch asks and needs an answer. Its 8 tiles fit the mode, so
    // it stays open and indices remains valid.
    dialogs.queueAnswer(AnswerYes);
    mnu8BPP_Click(form->TileSets());
    ASSERT_FALSE(form->Is4BPP());
    std::vector<std::uint8_t> eight;
    // Steps of 3 modulo 8 reach all the tiles in another order than the tile set has them.
    for (int k = 0; k < 64; ++k) eight.push_back(static_cast<std::uint8_t>(k * 3 % kTiles));
    setMap(8, 8, eight);
    for (int k = 0; k < 64; ++k) expectCell(form->picTileMap->image(), (k % 8) * 8, (k / 8) * 8, eight[k], false);
    // The tile set shows every index as it is.
    for (int t = 0; t < kTiles; ++t) expectCell(form->picTileSet->image(), (t % 4) * 8, (t / 4) * 8, t, false);
}

TEST_F(PaletteColoursTest, PaintingAndPickingWriteTheSameBytesAndShowTheBrushPalette)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    struct Stroke {
        int tile, palette;
        bool h, v;
        int column, row;
    };
    // The third stroke hits column 29 of row 19, the last cell of the 30 x 20 map, and the fourth
    // paints entry 0 over a cleared cell.
    const Stroke strokes[] = {{5, 3, true, false, 2, 1}, {1, 15, false, true, 0, 0}, {7, 9, true, true, 29, 19},
                              {0, 0, false, false, 4, 4}};
    std::vector<std::uint8_t> plainBytes;
    // The order matters: the round in own colours fills plainBytes, and the second round is
    // compared with it.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "palette colours" : "own colours");
        if (on) turnOn();
        // Both rounds must start from a map of zeros, or bytes left by the first would hide a
        // stroke missing in the second.
        form->State.SkipClearConfirm = true;
        ClearTileMap(form->TileSets(), false);
        for (const Stroke& s : strokes) {
            selectBrush(s.tile, s.palette, s.h, s.v);
            paintAt(s.column, s.row);
            // The first stroke gives 5 + 0x400 + 0x3000 = 0x3405.
            const unsigned entry = s.tile | (s.h << 10) | (s.v << 11) | (s.palette << 12);
            if (on) {
                expectCell(form->picSelected->image(), 0, 0, entry, true);
                expectCell(form->picTileMap->image(), s.column * 8, s.row * 8, entry, true);
                // The tile set shows the brush's palette.
                expectCell(form->picTileSet->image(), (s.tile % 4) * 8, (s.tile / 4) * 8, s.tile | (s.palette << 12), true);
                // The large preview draws each tile pixel as a square of 6 x 6, so 48 / 6 = 8
                // pixels each way, and x / 6 leads back to the tile pixel.
                const QImage big = form->picBig->image();
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 48; ++x)
                        ASSERT_EQ(big.pixel(x, y), expectedPixel(entry, x / 6, y / 6, true));
            }
        }
        // Each painted cell picked and painted again at (10, 10) gives the same bytes and pixels.
        for (const Stroke& s : strokes) {
            // Picking sets tile, flips and palette from the cell, so painting right after it must
            // repeat the entry. Cell (10, 10) is overwritten for each stroke.
            pickAt(s.column, s.row);
            paintAt(10, 10);
            // Two bytes per cell and 30 cells per row: column 2 of row 1 starts at byte 64.
            const std::size_t from = 2 * (s.row * 30 + s.column);
            const std::size_t to = 2 * (10 * 30 + 10);
            EXPECT_EQ(form->State.TileMapBytes()[to], form->State.TileMapBytes()[from]);
            EXPECT_EQ(form->State.TileMapBytes()[to + 1], form->State.TileMapBytes()[from + 1]);
            // Cell (10, 10) starts at pixel (80, 80). Comparing two cells of one picture needs no
            // expected colours, so it works in both rounds.
            ExpectSameImage(form->picTileMap->image().copy(80, 80, 8, 8),
                            form->picTileMap->image().copy(s.column * 8, s.row * 8, 8, 8));
        }
        if (on)
            EXPECT_EQ(form->State.TileMapBytes(), plainBytes);
        else
            plainBytes = form->State.TileMapBytes();
    }
}

// Turning the view on and off again gives back every picture exactly, and
// a window whose view stays off draws as if the view did not exist.
TEST_F(PaletteColoursTest, WithTheViewOffEverythingIsAsWithoutIt)
{
    const QString path = indexedPng();
    const std::vector<std::uint8_t> bytes = EveryLookMap();
    auto snapshot = [&] {
        return std::vector<QImage>{form->picTileMap->image().copy(), form->picTileSet->image().copy(),
                                   form->picSelected->image().copy(), form->picBig->image().copy()};
    };
    auto run = [&](bool indexed) {
        // Both files hold the same pixels, but the RGB32 one has no indices, so the view can't
        // take part. It stands for a window without the feature.
        open(indexed ? path : files.file("same.png", Saved(IndexedPattern(1).convertToFormat(QImage::Format_RGB32), "PNG")));
        setMap(8, 8, bytes);
        selectBrush(6, 4, true, false);
        paintAt(1, 1);
        return snapshot();
    };
    const std::vector<QImage> trueColour = run(false);
    const std::vector<QImage> indexedOff = run(true);
    for (std::size_t i = 0; i < trueColour.size(); ++i) ExpectSameImage(indexedOff[i], trueColour[i]);

    const auto bytesBefore = form->State.TileMapBytes();
    const int brushPalette = form->cmbPal->currentIndex();
    // Texts and icon sizes are read before the view is turned on, since they have to come back
    // unchanged.
    QStringList texts;
    for (int i = 0; i < 16; ++i) texts << form->cmbPal->itemText(i);
    const QSize iconSize = form->cmbPal->iconSize();
    const QSize listIconSize = form->cmbPal->view()->iconSize();
    turnOn();
    // Shows that the icons were really there, so finding none below proves that they were removed.
    EXPECT_FALSE(form->cmbPal->itemIcon(0).isNull());
    form->mnuPaletteColours->trigger();
    ASSERT_FALSE(form->mnuPaletteColours->isChecked());
    const std::vector<QImage> back = snapshot();
    for (std::size_t i = 0; i < back.size(); ++i) ExpectSameImage(back[i], indexedOff[i]);
    EXPECT_EQ(form->State.TileMapBytes(), bytesBefore);
    EXPECT_EQ(form->cmbPal->currentIndex(), brushPalette);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(form->cmbPal->itemIcon(i).isNull());
        EXPECT_EQ(form->cmbPal->itemText(i), texts[i]);
    }
    EXPECT_EQ(form->cmbPal->iconSize(), iconSize);
    EXPECT_EQ(form->cmbPal->view()->iconSize(), listIconSize);
}

TEST_F(PaletteColoursTest, EachPaletteEntryCarriesTheSwatchOfItsSixteenColours)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    QStringList textsBefore;
    for (int i = 0; i < 16; ++i) textsBefore << form->cmbPal->itemText(i);
    turnOn();
    for (int bank = 0; bank < 16; ++bank) {
        SCOPED_TRACE(bank);
        EXPECT_EQ(form->cmbPal->itemText(bank), textsBefore[bank]);
        // Asked for at the icon size of the list.
        const QImage swatch = form->cmbPal->itemIcon(bank).pixmap(form->cmbPal->view()->iconSize()).toImage();
        // Each colour needs a stripe of whole pixels, or the sample points below would drift.
        ASSERT_EQ(swatch.width() % 16, 0);
        // The middle of each stripe is sampled, away from its borders. At a width of 64 a stripe
        // is 4 pixels, and colour 3 is read at x = 14.
        const int stripe = swatch.width() / 16;
        for (int colour = 0; colour < 16; ++colour)
            EXPECT_EQ(swatch.pixel(colour * stripe + stripe / 2, swatch.height() / 2),
                      RawPaletteColour(bank * 16 + colour))
                << colour;
    }
}

// A map pass moves the palette list to the last entry's palette; the tile set
// and the preview show that palette once the pass is over.
TEST_F(PaletteColoursTest, AfterAMapPassTheBrushKeepsItsOwnPalette)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    turnOn();
    selectBrush(3, 2, false, true);
    std::vector<std::uint8_t> bytes = EveryLookMap();
    bytes[bytes.size() - 1] = 0x50;  // last entry: tile 0, palette 5
    bytes[bytes.size() - 2] = 0x00;
    setMap(8, 8, bytes);
    // The last cell would leave 5 here, so 2 shows that the brush's own palette was put back after
    // the pass.
    ASSERT_EQ(form->cmbPal->currentIndex(), 2);
    for (int t = 0; t < kTiles; ++t)
        expectCell(form->picTileSet->image(), (t % 4) * 8, (t / 4) * 8, t | (2 << 12), true);
    // The flip of the brush has to survive as well: bit 11 is the vertical one.
    expectCell(form->picSelected->image(), 0, 0, 3 | (1 << 11) | (2 << 12), true);
}

TEST_F(PaletteColoursTest, ChangeAllPalettesAndANewPaletteRecolourTheMap)
{
    openIndexedTileSet(indexedPng());
    turnOn();
    setMap(8, 8, EveryLookMap());
    // Opened after the view was turned on and the map drawn, with no redraw by the test, so
    // opening a palette must recolour the map by itself.
    openRawPalette();
    dialogs.queueAnswer(AnswerOK);
    form->mnuChangePal[6]->trigger();
    for (int k = 0; k < 64; ++k) {
        const unsigned entry = form->State.TileMapBytes()[2 * k] | (form->State.TileMapBytes()[2 * k + 1] << 8);
        // Only the palette is fixed. Tile and flips are read back from the map, and the picture is
        // checked against the entry found there.
        ASSERT_EQ(entry >> 12, 6u);
        expectCell(form->picTileMap->image(), (k % 8) * 8, (k / 8) * 8, entry, true);
    }
}

// Without a palette file the view is the plain view in console colours;
// each file then fills only its banks, and the backdrop is the tile set's
// colour 0 until a file fills bank 0.
TEST_F(PaletteColoursTest, EachBankShowsItsFileOrElseTheTileSetsOwnColours)
{
    struct TileSetKind {
        const char* name;
        QString path;
        bool sixteenColours;
    };
    const TileSetKind kinds[] = {{"256 colours", indexedPng(9), false},
                                 {"16 colours", files.file("four.bmp", FourBitBmp()), true}};
    for (const TileSetKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        restartWindow();
        // The restarted window has no palette files, so the slots recorded for the first tile set
        // must not be expected of the second.
        fromFile = {};
        openIndexedTileSet(kind.path);
        // The first round left the check mark set, and triggering again in the second would turn
        // the view off.
        if (!form->mnuPaletteColours->isChecked()) turnOn();
        const std::vector<std::uint8_t> bytes = EveryLookMap();
        // Reads fromFile at the moment of the call, so the same check serves after each file. The
        // map is drawn once, and later steps rely on the window redrawing when a palette is
        // opened.
        auto expectMap = [&](const char* step) {
            SCOPED_TRACE(step);
            for (int k = 0; k < 64; ++k)
                expectCell(form->picTileMap->image(), (k % 8) * 8, (k / 8) * 8, bytes[2 * k] | (bytes[2 * k + 1] << 8),
                           true);
        };
        setMap(8, 8, bytes);
        expectMap("no file");
        // Holds only while all indices are below 16. With 256 colours, index 16 shows the backdrop
        // in the view but its own colour in the plain one.
        if (kind.sixteenColours) {
            // Index 0 is colour 0 there, so the view is the plain view in console colours.
            const QImage inPalette = form->picTileMap->image().copy();
            form->mnuPaletteColours->trigger();
            const QImage plain = form->picTileMap->image();
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    ASSERT_EQ(inPalette.pixel(x, y), ConsoleOf(plain.pixel(x, y))) << x << "," << y;
            turnOn();
        }
        // Bank 13 is listed as "Pal D [14]": the index in hexadecimal, then the number counted
        // from 1.
        openJascPalette("title.pal", 16, 13, 1);
        EXPECT_EQ(dialogs.fileRequests().back().title, "Open a Palette for Pal D [14]...");
        expectMap("bank D from a file");
        openJascPalette("small.pal", 5, 2, 2);
        expectMap("and bank 2 from a file of 5 colours");
        openJascPalette("backdrop.pal", 16, 0, 3);
        expectMap("and bank 0, with the backdrop");
        // The title names the selected palette 9, yet 20 colours are too many for one bank and go
        // to banks 0 and 1.
        openJascPalette("two.pal", 20, 9, 4);
        EXPECT_EQ(dialogs.fileRequests().back().title, "Open a Palette for Pal 9 [10]...");
        expectMap("a file of 20 colours over banks 0 and 1");
        const auto* status = form->findChild<QLabel*>(QStringLiteral("lblPaletteBanks"));
        ASSERT_NE(status, nullptr);
        // Neighbouring banks from one file are joined in one range. backdrop.pal is gone from the
        // list because two.pal took over bank 0.
        EXPECT_EQ(status->toolTip(),
                  "Palette files: Pal 0 [01] to Pal 1 [02] two.pal; Pal 2 [03] small.pal; Pal D [14] title.pal");
    }
}

TEST_F(PaletteColoursTest, ABrokenPaletteFileIsRefusedWithItsProblemAndChangesNothing)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    turnOn();
    setMap(8, 8, EveryLookMap());
    const QImage before = form->picTileMap->image().copy();
    // The kept palette is compared besides the picture, since a change in a slot that the map
    // doesn't use would not show there.
    const ConsolePalette palette = form->Palette->palette();
    dialogs.queueFile(files.file("odd.pal", QByteArray(33, '\x01')));
    form->cmbPal->setCurrentIndex(0);
    form->mnuOpenPalette->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest& message = dialogs.messages()[0];
    EXPECT_EQ(message.text, "Invalid palette!\nA raw palette has 2 bytes per colour, but this file has an odd "
                            "length (33 bytes).");
    EXPECT_EQ(message.icon, MsgIcon::Stop);
    EXPECT_EQ(message.buttons, MsgButtons::OK);
    EXPECT_EQ(message.title, "QUIL");
    EXPECT_EQ(form->Palette->palette(), palette);
    ExpectSameImage(form->picTileMap->image(), before);
    EXPECT_EQ(dialogs.fileRequests().back().title, "Open a Palette for Pal 0 [01]...");
}

TEST_F(PaletteColoursTest, HostilePaletteFilesAreRefusedAtOnceAndChangeNothing)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    const ConsolePalette palette = form->Palette->palette();
    HostileFiles hostile;
    // 32 bytes are 16 colours of two bytes each, so the length is even, as a raw palette needs.
    const std::vector<std::uint8_t> raw(32, 0x1f);
    for (const HostileKind kind : kHostileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = hostile.Make(kind, std::string(NameOf(kind)) + ".pal", raw, 3);
        // An empty path means that this kind can't be made on the platform. Only FailingRead may
        // be skipped that way, so the other kinds can't drop out unnoticed.
        if (path.empty()) {
            ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
            continue;
        }
        // Each file must give exactly one message, so the records of the previous kind have to go
        // first.
        dialogs.clearRecords();
        dialogs.queueFile(QFile::decodeName(path.c_str()));
        const auto took = TimeFreeingFifo(path, [&] { form->mnuOpenPalette->trigger(); });
        EXPECT_LT(took.count(), 1000);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        // Only the opening of the text is fixed, which leaves the reason after it free to differ
        // by kind.
        EXPECT_TRUE(dialogs.messages()[0].text.startsWith("Invalid palette!\n"));
        EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Stop);
        // Checked for each kind, so a file that was partly taken over before its refusal fails
        // under its own name.
        EXPECT_EQ(form->Palette->palette(), palette);
    }
}

TEST_F(PaletteColoursTest, AnExportOntoAPipeIsRefusedAndThePipeStays)
{
    openIndexedTileSet(indexedPng());
    HostileFiles hostile;
    const std::string fifo = hostile.Make(HostileKind::Fifo, "map.png");
    ASSERT_FALSE(fifo.empty());
    dialogs.queueFile(QFile::decodeName(fifo.c_str()));
    const auto took = TimeFreeingFifo(fifo, [&] { form->mnuExportMap->trigger(); });
    EXPECT_LT(took.count(), 1000);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith("The map couldn't be exported to this file.\n"));
    // An export that replaced the pipe with its picture would leave a regular file at this path.
    EXPECT_EQ(ExaminePath(fifo), PathKind::Other);
}

QImage ReadBack(const QString& path)
{
    QImageReader reader(path, "png");
    // Returned without conversion, so the caller can check the pixel format and the colour table.
    // A file that can't be read gives a null image, and the comparisons then fail.
    return reader.read();
}

TEST_F(PaletteColoursTest, ExportWritesTheMapAsShown)
{
    openIndexedTileSet(indexedPng());
    openRawPalette();
    setMap(8, 8, EveryLookMap());
    EXPECT_TRUE(form->mnuExportMap->isEnabled());

    dialogs.queueFile(files.path("plain.png"));
    form->mnuExportMap->trigger();
    const QImage plain = ReadBack(files.path("plain.png"));
    // Converted because the file may come back in another pixel format than the map picture has.
    ExpectSameImage(plain.convertToFormat(QImage::Format_RGB32), form->picTileMap->image());
    EXPECT_EQ(dialogs.fileRequests().back().title, "Export Map as PNG...");
    EXPECT_EQ(dialogs.fileRequests().back().kind, FileDialogRequest::Kind::Save);

    turnOn();
    dialogs.queueFile(files.path("console.png"));
    form->mnuExportMap->trigger();
    ASSERT_TRUE(dialogs.messages().empty());
    const QImage indexed = ReadBack(files.path("console.png"));
    // With the view on, the file carries indices and the whole palette instead of plain colours.
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    ASSERT_EQ(indexed.colorTable().size(), 256);
    // The table follows the slots, including those that no pixel of this map uses.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(indexed.colorTable()[i], RawPaletteColour(i)) << i;
    ExpectSameImage(indexed.convertToFormat(QImage::Format_RGB32), form->picTileMap->image());
    // The indices are the slots: index 0 of a bank is the backdrop, slot 0.
    const auto& bytes = form->State.TileMapBytes();
    for (int k = 0; k < 64; ++k) {
        const unsigned entry = bytes[2 * k] | (bytes[2 * k + 1] << 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int tile = entry & 0x3ff;
                const int index = indices.pixelIndex((tile % 4) * 8 + ((entry & 0x400) ? 7 - x : x),
                                                     (tile / 4) * 8 + ((entry & 0x800) ? 7 - y : y));
                // Index 21 in palette 2 is stored as 2 * 16 + 5 = 37. Index 16 is the first of its
                // bank and is stored as 0. Several slots may hold equal colours, so the comparison
                // of pixels above would not notice a wrong index.
                ASSERT_EQ(indexed.pixelIndex((k % 8) * 8 + x, (k / 8) * 8 + y),
                          index % 16 == 0 ? 0 : int(entry >> 12) * 16 + index % 16);
            }
    }
}

TEST_F(PaletteColoursTest, AFailedExportSaysSo)
{
    openIndexedTileSet(indexedPng());
    // A folder already has the chosen name, so no file can be written there, whatever rights the
    // user has.
    QDir(files.path(QString())).mkdir(QStringLiteral("folder.png"));
    dialogs.queueFile(files.path(QStringLiteral("folder.png")));
    form->mnuExportMap->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith("The map couldn't be exported to this file.\n"));
    EXPECT_TRUE(dialogs.messages()[0].text.endsWith("\nAny file already there was left as it was."));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.messages()[0].title, "ERROR");
    // The folder must still be there, as the message promises.
    EXPECT_TRUE(QFileInfo(files.path(QStringLiteral("folder.png"))).isDir());
}

TEST_F(PaletteColoursTest, TheCheckMarkIsRemembered)
{
    EXPECT_FALSE(form->mnuPaletteColours->isChecked());
    EXPECT_FALSE(form->mnuPaletteColours->isEnabled());
    openIndexedTileSet(indexedPng());
    turnOn();
    // Read while the window is still open, so the setting has to be stored when the item is
    // toggled and not on closing.
    EXPECT_TRUE(QSettings().value(settings::ShowPaletteColours).toBool());
    restartWindow();
    // The mark is restored before a tile set is open, while the item itself is still disabled.
    EXPECT_TRUE(form->mnuPaletteColours->isChecked());
    // Needed before the next trigger, which a disabled item would ignore.
    openIndexedTileSet(indexedPng());
    form->mnuPaletteColours->trigger();
    EXPECT_FALSE(QSettings().value(settings::ShowPaletteColours).toBool());
}

}  // namespace
}  // namespace quil
