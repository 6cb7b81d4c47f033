#include "TitleScreenFixture.h"
#include "scenefiles/SceneFileSamples.h"
#include "platform/PictureArea.h"
#include "support/FormTest.h"


#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace quil {

namespace {

using test::TitleLayer;
using test::TitleScreenFixture;

// A colour as the console shows it: 5 bits a channel, widened back.
std::uint32_t Shown(std::uint32_t rgb)
{
    std::uint32_t out = 0xff000000u;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t five = (rgb >> shift & 0xff) >> 3;
        out |= ((five << 3) | (five >> 2)) << shift;
    }
    return out;
}

// The colour index of the layer's pixel at screen (x, y), by the entry's
// tile and flips (no scroll: the map's pixel is the screen's).
int IndexAt(const TitleLayer& layer, int x, int y, int& bank)
{
    const std::uint16_t entry = layer.entries[static_cast<std::size_t>(y / 8 * TitleScreenFixture::kMapWidth + x / 8)];
    const int tile = entry & 0x3ff;
    const int column = (entry & 0x400) ? 7 - x % 8 : x % 8;
    const int row = (entry & 0x800) ? 7 - y % 8 : y % 8;
    const int perRow = layer.tileSetWidth / 8;
    bank = entry >> 12;
    return layer.indices[static_cast<std::size_t>((tile / perRow * 8 + row) * layer.tileSetWidth + tile % perRow * 8 +
                                                  column)];
}

// The screen the console shows: the priorities are 0 to 3 in BG order, so
// BG0 is in front; the first layer with a colour at a pixel gives it, 8-bit
// layers from the whole table (their entries' banks unused), 4-bit ones
// from their entry's bank; index 0 is see-through in both. Where no layer
// has a colour, colour 0 of bank 0.
std::vector<std::uint32_t> ConsoleScreen(const TitleScreenFixture& screen, int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t colour = screen.palette[0];
            for (const TitleLayer& layer : screen.layers) {
                int bank = 0;
                const int index = IndexAt(layer, x, y, bank);
                if (layer.eightBpp ? index == 0 : index % 16 == 0)
                    continue;
                colour = screen.palette[static_cast<std::size_t>(layer.eightBpp ? index : bank * 16 + index % 16)];
                break;
            }
            pixels.push_back(Shown(colour));
        }
    return pixels;
}

std::vector<std::uint32_t> Pixels(const QImage& image)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

// libpng's reading of the file, 0xffRRGGBB; nothing when it is no PNG.
class TitleScreenTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        screen = std::make_unique<TitleScreenFixture>(folder.path().toStdString());
        if (!form->mnuShowAllLayers->isChecked())
            form->mnuShowAllLayers->trigger();
        dialogs.queueFile(Project());
        form->mnuOpenProject->trigger();
    }

    QString Project() const { return QString::fromStdString(screen->projectPath()); }

    // What picTileMap shows, and the console's screen over the same area
    // (the active layer's 32 x 20 cells).
    void ExpectTheConsolesScreen()
    {
        const QImage& shown = form->picTileMap->image();
        ASSERT_EQ(shown.size(), QSize(256, 160));
        const std::vector<std::uint32_t> expected = ConsoleScreen(*screen, 256, 160);
        const std::vector<std::uint32_t> actual = Pixels(shown);
        int wrong = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i] != actual[i] && wrong++ < 5)
                ADD_FAILURE() << "pixel (" << i % 256 << ", " << i / 256 << "): " << std::hex << actual[i]
                              << " shown, " << expected[i] << " on the console";
        EXPECT_EQ(wrong, 0);
    }

    QTemporaryDir folder;
    std::unique_ptr<TitleScreenFixture> screen;
};

TEST_F(TitleScreenTest, TheProjectOpensAsTheScreenTheConsoleShows)
{
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    ASSERT_EQ(form->scene.layerCount(), 4);
    EXPECT_EQ(form->scene.activeIndex(), TitleScreenFixture::kActiveLayer);
    EXPECT_TRUE(form->mnuShowAllLayers->isChecked());
    ExpectTheConsolesScreen();
}

TEST_F(TitleScreenTest, TheCommandLineRendersTheSameScreen)
{
    const QString out = folder.filePath(QStringLiteral("screen.png"));
    QProcess program;
    program.start(QStringLiteral(QUIL_EXECUTABLE), {QStringLiteral("render"), Project(), QStringLiteral("-o"), out});
    ASSERT_TRUE(program.waitForFinished(20000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const test::DecodedPng rendered = test::DecodePngFile(QFile::encodeName(out).toStdString());
    EXPECT_EQ(rendered.width, 240);
    EXPECT_EQ(rendered.height, 160);
    EXPECT_EQ(rendered.pixels, ConsoleScreen(*screen, 240, 160));
    EXPECT_EQ(rendered.pixels, Pixels(form->picTileMap->image().copy(0, 0, 240, 160)));
}

TEST_F(TitleScreenTest, BoxArtPaintedUnderTheLogoStaysHiddenWhereTheLogoIsOpaque)
{
    const int column = 12;
    const int row = 6;
    const int tile = 9;
    const QImage before = form->picTileMap->image();
    const int perRow = screen->layers[1].tileSetWidth / 8;
    const int zoom = form->picTileSet->zoom();
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {},
                      QPoint((tile % perRow * 8 + 4) * zoom, (tile / perRow * 8 + 4) * zoom));
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(column * 8 + 4, row * 8 + 4) * form->picTileMap->zoom());

    const std::uint16_t painted = form->Map().entryAt({column, row});
    ASSERT_EQ(painted & 0x3ff, tile);
    ASSERT_NE(screen->layers[1].entries[row * 32 + column], painted);
    screen->layers[1].entries[static_cast<std::size_t>(row * 32 + column)] = painted;
    ExpectTheConsolesScreen();

    int hidden = 0;
    int seen = 0;
    const QImage& after = form->picTileMap->image();
    for (int y = row * 8; y < row * 8 + 8; ++y)
        for (int x = column * 8; x < column * 8 + 8; ++x) {
            int bank = 0;
            if (IndexAt(screen->layers[0], x, y, bank) != 0) {
                ++hidden;
                EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
            } else if (after.pixel(x, y) != before.pixel(x, y)) {
                ++seen;
            }
        }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(seen, 0) << "the painted tile shows through the logo's holes";
}

}  // namespace
}  // namespace quil
