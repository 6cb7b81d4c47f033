/*
 * Checks that the render command draws the same map picture as the window's Palette Colours view.
 * Each test builds a tile picture, a map and perhaps some palettes from fixed seeds and hands them
 * to expectRenderShowsTheView. That writes them to files, opens them in the window, passes the
 * same paths to the command and compares the two pictures. The window and the command have to get
 * the same mode and banks, or the comparison means nothing.
 */
#include "TileSetTest.h"

#include "cli/CommandRunner.h"
#include "platform/PictureArea.h"
#include "tileset/ColorMode.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QSet>

#include <random>

namespace quil {
namespace {

// Indices over a table of full 8-bit colours, which the console cuts to 15
// bits: 16 tiles of random indices below `colours`.
QImage IndexedTiles(int colours, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(32, 32, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table << qRgb(random() & 0xff, random() & 0xff, random() & 0xff);
    // The table has to be in place before the pixels, because setPixel rejects an index that the
    // colour table doesn't hold.
    image.setColorTable(table);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, static_cast<uint>(random() % colours));
    return image;
}

// Encodes in memory; without a file name to go by, the format has to be given.
QByteArray Saved(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 32 x 20 map of the set's 16 tiles in every bank and flip.
QByteArray Map4Bpp(unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes;
    for (int k = 0; k < 32 * 20; ++k) {
        // The tile is in the low bits, the flips in bits 10 and 11 and the bank in bits 12 to 15.
        // Tile 5 with flip 1 in bank 3 is 0x3405, stored low byte first as 05 34.
        const unsigned entry = (random() % 16) | (random() % 4) << 10 | (random() % 16) << 12;
        bytes.append(static_cast<char>(entry & 0xff)).append(static_cast<char>(entry >> 8));
    }
    return bytes;
}

QByteArray JascPalette(int count, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray text = "JASC-PAL\r\n0100\r\n" + QByteArray::number(count) + "\r\n";
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(random() & 0xff) + ' ' + QByteArray::number(random() & 0xff) + ' ' +
                QByteArray::number(random() & 0xff) + "\r\n";
    return text;
}

class RenderLikeTheViewTest : public TileSetTest {
protected:
    struct Palette {
        QByteArray text;
        int bank;  // a longer palette fills the banks from bank 0, as in the window
    };

    // The window's Palette Colours view of the files, and quil render's
    // picture of them, pixel for pixel.
    void expectRenderShowsTheView(const QString& tiles, const QByteArray& map, bool eightBpp,
                                  const std::vector<Palette>& palettes)
    {
        if (eightBpp) {
            dialogs.queueAnswer(AnswerYes);
            mnu8BPP_Click(form->TileSets());
        }
        open(tiles);
        const QString mapPath = files.file(QStringLiteral("map.bin"), map);
        dialogs.queueFile(mapPath);
        form->mnuOpenTileMap->trigger();
        std::vector<std::string> arguments = {"render", tiles.toStdString(), mapPath.toStdString(), "-o",
                                              files.path(QStringLiteral("shown.png")).toStdString()};
        if (eightBpp) arguments.insert(arguments.end(), {"--mode", "8bpp"});
        // Numbers the palette files so that each keeps its own name. The command reads them only
        // after the loop, when a shared name would leave just the last palette.
        int number = 0;
        for (const Palette& palette : palettes) {
            const QString path = files.file(QStringLiteral("p%1.pal").arg(++number), palette.text);
            form->cmbPal->setCurrentIndex(palette.bank);
            dialogs.queueFile(path);
            form->mnuOpenPalette->trigger();
            arguments.push_back("--palette");
            // A palette file has three header lines and one line for each colour. 16 colours make
            // 19 line ends and still get a bank suffix such as ":3"; 256 make 259 and get none, as
            // they start at bank 0.
            arguments.push_back(path.toStdString() +
                                (palette.text.count('\n') > 3 + 16 ? "" : ":" + std::to_string(palette.bank)));
        }
        ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
        // The action is a toggle, so triggering it while checked would turn the view off.
        if (!form->mnuPaletteColours->isChecked()) form->mnuPaletteColours->trigger();
        ASSERT_TRUE(form->mnuPaletteColours->isChecked());

        const CommandOutcome rendered = RunCommand(arguments);
        ASSERT_EQ(rendered.exitCode, 0) << rendered.error;
        const QImage shown = QImage(files.path(QStringLiteral("shown.png"))).convertToFormat(QImage::Format_RGB32);
        ExpectSameImage(shown, form->picTileMap->image().convertToFormat(QImage::Format_RGB32));
        // Two blank pictures would match too, so the map has to show more than 8 different
        // colours.
        QSet<QRgb> seen;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) seen.insert(shown.pixel(x, y));
        EXPECT_GT(seen.size(), 8) << "the map shows too few colours to tell the drawings apart";
    }
};

TEST_F(RenderLikeTheViewTest, A16ColourPngInEveryBankWithoutPaletteFiles)
{
    expectRenderShowsTheView(files.file(QStringLiteral("t.png"), Saved(IndexedTiles(16, 1), "PNG")), Map4Bpp(2), false,
                             {});
}

// The second palette has only 7 colours, so it covers a bank that is filled in part.
TEST_F(RenderLikeTheViewTest, A256ColourPngWithABankFromAFile)
{
    expectRenderShowsTheView(files.file(QStringLiteral("t.png"), Saved(IndexedTiles(256, 3), "PNG")), Map4Bpp(4), false,
                             {{JascPalette(16, 5), 3}, {JascPalette(7, 6), 12}});
}

TEST_F(RenderLikeTheViewTest, A256ColourBmpIn8BppWithAFullPalette)
{
    QByteArray map;
    std::mt19937 random(7);
    // An 8BPP map entry is a single byte holding the tile number, kept below 16 because the
    // picture has 16 tiles.
    for (int k = 0; k < 32 * 20; ++k) map.append(static_cast<char>(random() % 16));
    expectRenderShowsTheView(files.file(QStringLiteral("t.bmp"), Saved(IndexedTiles(256, 8), "BMP")), map, true,
                             {{JascPalette(256, 9), 0}});
}

// 39 colours run past two banks of 16 into a third, and are no power of two, as the size of a GIF
// colour table has to be.
TEST_F(RenderLikeTheViewTest, AGifKeepsItsOwnIndices)
{
    expectRenderShowsTheView(files.file(QStringLiteral("t.gif"), TileSetFixtures::GifBytes(IndexedTiles(39, 10))),
                             Map4Bpp(11), false, {});
}

}  // namespace
}  // namespace quil
