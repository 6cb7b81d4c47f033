/*
 * Opens raw and compressed tile data in the main window and checks the picture pixel by pixel,
 * together with the map and the messages. makeTiles draws random tiles into a sheet and packs the
 * same tiles into bytes. A test writes those bytes to a file and opens it, and the expectations
 * read the sheet to work out what the window should show. Files and answers for dialogs are queued
 * before the menu action that asks for them.
 */
#include "tileset/TileSetTest.h"

#include "app/SetEditorEnabled.h"
#include "convert/ConsoleTileData.h"
#include "convert/Lz77Compressor.h"
#include "convert/RunLengthCompressor.h"
#include "map/ColourMode.h"
#include "palette/ConsoleColour.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "window/PaletteColours.h"

#include <QComboBox>

#include <functional>
#include <random>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

QByteArray Qt(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The multiplication copies the level into red, green and blue, so level 17 gives 0xff111111.
// Levels above 255 would carry into the neighbouring channel.
std::uint32_t Grey(int level)
{
    return 0xff000000u | static_cast<std::uint32_t>(level) * 0x010101u;
}

// Gives indices 0 to 15 clearly different colours, so that a wrong index shows as a wrong pixel;
// index 15 is (240, 60, 85).
QRgb JascColour(int i)
{
    return qRgb(i * 16, 255 - i * 13, (i * 91) & 0xff);
}

// Keeps the tiles of a test twice: as indices, for the expected pixels, and as the packed bytes of
// the file. A test that edits the sheet has to pack it again, or the two disagree.
class RawTileSetTest : public TileSetTest {
protected:
    // Random tiles of the mode, laid out 3 wide so that the window has to
    // put them 16 to a row.
    void makeTiles(TileMode mode, int tiles, unsigned seed = 1)
    {
        std::mt19937 random(seed);
        // A tile has 64 pixels, so 32 bytes leave four bits for each and indices stay below 16;
        // otherwise an index may be anything up to 255.
        const unsigned colours = Traits(mode).tileBytes == 32 ? 16 : 256;
        sheet = TileSheet::Blank(3, tiles);
        for (int t = 0; t < tiles; ++t) {
            TilePixels pixels;
            for (std::uint8_t& p : pixels) p = static_cast<std::uint8_t>(random() % colours);
            sheet.setTile(t, pixels);
        }
        tileCount = tiles;
        data = ConsoleTileData(sheet, mode, tiles);
    }

    QString dataFile(const QString& name, const Bytes& bytes) { return files.file(name, Qt(bytes)); }

    // Loads a palette of JascColour entries into the given bank through the menu. The message list
    // has to be empty by then, so a test that caused messages clears the records first.
    void openJascPalette(int count, int bank)
    {
        QByteArray text = "JASC-PAL\r\n0100\r\n" + QByteArray::number(count) + "\r\n";
        for (int i = 0; i < count; ++i)
            text += QByteArray::number(qRed(JascColour(i))) + ' ' + QByteArray::number(qGreen(JascColour(i))) + ' ' +
                    QByteArray::number(qBlue(JascColour(i))) + "\r\n";
        form->cmbPal->setCurrentIndex(bank);
        dialogs.queueFile(files.file(QStringLiteral("colours.pal"), text));
        form->mnuOpenPalette->trigger();
        ASSERT_TRUE(dialogs.messages().empty());
    }

    // A loaded palette is shown in the console's colours, so the expected colour has to go through
    // the same conversion.
    static std::uint32_t FileColour(int index)
    {
        const QRgb c = JascColour(index);
        return ConsoleColour(static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                             static_cast<std::uint8_t>(qBlue(c)));
    }

    // The tile index at (x, y) of the 16-wide picture; 0 in the padding.
    int indexAt(int x, int y) const
    {
        // For example, pixel (19, 9) lies in tile 1 * 16 + 2 = 18, at offset 1 * 8 + 3 = 11 within
        // it.
        const int tile = y / 8 * 16 + x / 8;
        return tile < tileCount ? sheet.tile(tile)[static_cast<std::size_t>(y % 8 * 8 + x % 8)] : 0;
    }

    // The picture shows every index in the given colour, 16 tiles wide.
    void expectPicture(const QImage& picture, const std::function<std::uint32_t(int)>& colourOf) const
    {
        ASSERT_EQ(picture.width(), 128);
        // Rounds up to whole rows: 37 tiles need (37 + 15) / 16 = 3 rows, or 24 pixels. The 11
        // cells left over are compared as well, with the colour of index 0.
        ASSERT_EQ(picture.height(), (tileCount + 15) / 16 * 8);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y), colourOf(indexAt(x, y))) << "pixel " << x << "," << y;
    }

    // Compares with the tiles of the last makeTiles call and accepts no message at all, so a test
    // that expects a question while loading has to clear the records before calling this.
    void expectLoaded(const QString& path, const std::function<std::uint32_t(int)>& colourOf)
    {
        EXPECT_TRUE(dialogs.messages().empty());
        ASSERT_EQ(form->State.TileSetPath, path);
        EXPECT_EQ(form->State.TileSetWidth, 128);
        EXPECT_EQ(form->State.TileSetHeight, (tileCount + 15) / 16 * 8);
        EXPECT_TRUE(IsOwnEnabled(*form->picTileMap));
        EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
        ASSERT_TRUE(form->Palette->isIndexed());
        expectPicture(form->picTileSet->image(), colourOf);
        // The map starts again at tile 0 in every cell.
        EXPECT_EQ(form->State.TileMapBytes(), Bytes(static_cast<std::size_t>(EntryBytesOf(form->Mode())) * 600, 0));
        // The first and last cells of the 30 by 20 map are checked; the last starts at (29 * 8, 19
        // * 8) = (232, 152).
        const QImage tileZero = block(form->picTileSet->image(), 0, 0);
        EXPECT_EQ(block(form->picTileMap->image(), 0, 0), tileZero);
        EXPECT_EQ(block(form->picTileMap->image(), 232, 152), tileZero);
    }

    // Wants exactly one message and a window without a tile set, so a loop over several cases has
    // to restart the window before each.
    void expectNothingLoaded(const QString& text, MsgIcon icon, const QString& title)
    {
        // This has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const MessageRequest& message = dialogs.messages().front();
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.icon, icon);
        EXPECT_EQ(message.buttons, MsgButtons::OK);
        EXPECT_EQ(message.title, title);
        EXPECT_TRUE(form->State.TileSetPath.isEmpty());
        EXPECT_FALSE(IsOwnEnabled(*form->picTileMap));
        EXPECT_FALSE(form->picTileSet->hasPicture());
        EXPECT_FALSE(form->Palette->isIndexed());
    }

    TileSheet sheet;
    int tileCount = 0;
    Bytes data;
};

// Spreads sixteen indices over the full range of greys, as 15 * 17 = 255.
const auto GreyOfSixteen = [](int index) { return Grey(17 * index); };

TEST_F(RawTileSetTest, FourBppTilesShowAsAGreyRampUntilAPaletteIsLoaded)
{
    makeTiles(TileMode::FourBpp, 37);
    const QString path = dataFile(QStringLiteral("tiles.4bpp"), data);
    open(path);
    expectLoaded(path, GreyOfSixteen);
    EXPECT_EQ(form->Palette->tileSetColours().count, 16);
    EXPECT_EQ(form->Palette->ownPicture().pixel(0, 0), form->picTileSet->image().pixel(0, 0));
    // The palette colours view needs indices, which the tiles have.
    EXPECT_TRUE(form->mnuPaletteColours->isEnabled());
}

TEST_F(RawTileSetTest, APaletteLoadedBeforeColoursTheTiles)
{
    openJascPalette(16, 0);
    makeTiles(TileMode::FourBpp, 16);
    const QString path = dataFile(QStringLiteral("tiles.4bpp"), data);
    open(path);
    expectLoaded(path, FileColour);
}

TEST_F(RawTileSetTest, APaletteLoadedAfterRecoloursTheTileSetAndTheMap)
{
    makeTiles(TileMode::FourBpp, 20);
    open(dataFile(QStringLiteral("tiles.4bpp"), data));
    ASSERT_TRUE(dialogs.messages().empty());
    dialogs.clearRecords();

    // Into bank 2: the first bank the user gave colours colours the tiles.
    openJascPalette(16, 2);
    expectPicture(form->picTileSet->image(), FileColour);
    EXPECT_EQ(block(form->picTileMap->image(), 0, 0), block(form->picTileSet->image(), 0, 0));

    form->mnuUndo->trigger();
    expectPicture(form->picTileSet->image(), GreyOfSixteen);
    // Comparing the map with the tile set catches an undo that redraws only one of them.
    EXPECT_EQ(block(form->picTileMap->image(), 0, 0), block(form->picTileSet->image(), 0, 0));
}

TEST_F(RawTileSetTest, ThePaletteColoursViewShowsTheTilesInTheBrushBank)
{
    makeTiles(TileMode::FourBpp, 16);
    open(dataFile(QStringLiteral("tiles.4bpp"), data));
    openJascPalette(16, 1);
    form->mnuPaletteColours->trigger();
    ASSERT_TRUE(form->mnuPaletteColours->isChecked());
    ASSERT_EQ(form->cmbPal->currentIndex(), 1);
    // Index 0 is transparent in a cell and shows the backdrop: bank 0, grey.
    expectPicture(form->picTileSet->image(), [](int index) { return index == 0 ? Grey(0) : FileColour(index); });
    // Only the brush bank changes here. The palette went into bank 1, so bank 0 still has its
    // greys.
    form->cmbPal->setCurrentIndex(0);
    expectPicture(form->picTileSet->image(), GreyOfSixteen);
}

struct EightBppCase {
    const char* name;
    void (*enterMode)(frmMain&);
    TileMode mode;
    int tiles;
};

TEST_F(RawTileSetTest, EightBppTilesShowIndexIAsGreyI)
{
    // 256 tiles are the most that 8BPP mode takes. The 300 tiles show that text mode goes beyond
    // that, and fill (300 + 15) / 16 = 19 rows.
    const EightBppCase cases[] = {
        {"8BPP", [](frmMain& f) { f.mnu8BPP->trigger(); }, TileMode::EightBpp, 256},
        {"8BPP text", [](frmMain& f) { f.mnu8BPPText->trigger(); }, TileMode::EightBppText, 300},
    };
    for (const EightBppCase& c : cases) {
        SCOPED_TRACE(c.name);
        restartWindow();
        // The mode comes before the file, as tiles of another depth than the current mode are
        // refused.
        c.enterMode(*form);
        makeTiles(c.mode, c.tiles, 5);
        const QString path = dataFile(QStringLiteral("tiles.8bpp"), data);
        open(path);
        expectLoaded(path, [](int index) { return Grey(index); });
        EXPECT_EQ(form->Palette->tileSetColours().count, 256);
    }
}

struct MismatchCase {
    const char* name;
    void (*enterMode)(frmMain&);
    const char* file;
    int bytes;
    const char* message;
};

TEST_F(RawTileSetTest, TilesOfAnotherDepthThanTheModeAreRefused)
{
    // The lengths of the first three files suit either depth: 128 bytes are two 8BPP or four 4BPP
    // tiles, and 64 bytes are one or two. The file name therefore has to settle the depth. The
    // last file is one tile over the limit.
    const MismatchCase cases[] = {
        {"8BPP tiles in 4BPP mode", [](frmMain&) {}, "tiles.8bpp", 128,
         "The file holds 8BPP tiles (64 bytes each), but the window is in 4BPP mode.\n"
         "Switch to 8BPP or 8BPP text mode to open it."},
        {"4BPP tiles in 8BPP mode", [](frmMain& f) { f.mnu8BPP->trigger(); }, "tiles.4bpp", 64,
         "The file holds 4BPP tiles (32 bytes each), but the window is in 8BPP mode.\n"
         "Switch to 4BPP mode to open it."},
        {"compressed 4BPP tiles in 8BPP text mode", [](frmMain& f) { f.mnu8BPPText->trigger(); }, "tiles.4bpp.lz",
         64,
         "The file holds 4BPP tiles (32 bytes each), but the window is in 8BPP text mode.\n"
         "Switch to 4BPP mode to open it."},
        {"too many tiles", [](frmMain& f) { f.mnu8BPP->trigger(); }, "tiles.8bpp", 257 * 64,
         "The file holds 257 tiles; at most 256 fit in 8BPP mode."},
    };
    for (const MismatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        restartWindow();
        c.enterMode(*form);
        // The same filler goes into the .lz file too, which has to be refused for its depth and
        // not for broken compression.
        open(dataFile(QString::fromLatin1(c.file), Bytes(static_cast<std::size_t>(c.bytes), 0x21)));
        expectNothingLoaded(QString::fromLatin1(c.message), MsgIcon::Information, QStringLiteral("INFO"));
    }
}

TEST_F(RawTileSetTest, CompressedTilesOpenAsTheirData)
{
    makeTiles(TileMode::FourBpp, 50, 9);
    const std::optional<Bytes> lz = CompressLz77(data);
    const std::optional<Bytes> rl = CompressRunLength(data);
    ASSERT_TRUE(lz && rl);
    // The names cover depth and compression both stated, an upper-case .LZ that states no depth,
    // and run-length data under a plain .4bpp name, where only the content shows that they are
    // compressed.
    const QString paths[] = {
        dataFile(QStringLiteral("tiles.4bpp.lz"), *lz),
        dataFile(QStringLiteral("TILES.LZ"), *lz),
        dataFile(QStringLiteral("packed.4bpp"), *rl),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        restartWindow();
        open(path);
        expectLoaded(path, GreyOfSixteen);
    }
}

TEST_F(RawTileSetTest, BrokenDataAreRefusedWithTheProblem)
{
    makeTiles(TileMode::FourBpp, 4);
    std::optional<Bytes> cut = CompressLz77(data);
    ASSERT_TRUE(cut);
    // The first half keeps the header, which still states the full 4 * 32 = 128 bytes.
    cut->resize(cut->size() / 2);
    const std::pair<QString, QString> cases[] = {
        {dataFile(QStringLiteral("cut.4bpp.lz"), *cut),
         QStringLiteral("The compressed data are cut short: they end before the size their header states.")},
        {dataFile(QStringLiteral("empty.4bpp"), {}), QStringLiteral("The file holds no tile data.")},
        {dataFile(QStringLiteral("odd.4bpp"), Bytes(40, 1)),
         QStringLiteral("The file holds 40 bytes, which is no whole number of 4BPP tiles (32 bytes each).")},
        {files.path(QStringLiteral("missing.4bpp")), QStringLiteral("The file can't be read.")},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path.toStdString());
        restartWindow();
        open(path);
        expectNothingLoaded(QStringLiteral("Invalid tile data!\n") + problem, MsgIcon::Stop, QStringLiteral("QUIL"));
    }
}

// Undoing the optimiser brings the tiles back with their picture still
// following the palette.
TEST_F(RawTileSetTest, OptimisedTilesComeBackOnUndoStillFollowingThePalette)
{
    makeTiles(TileMode::FourBpp, 3);
    // The second tile repeats the first, so that the optimiser has something to merge. makeTiles
    // packed the bytes before this change, so they are packed again.
    sheet.setTile(1, sheet.tile(0));
    data = ConsoleTileData(sheet, TileMode::FourBpp, 3);
    const QString path = dataFile(QStringLiteral("tiles.4bpp"), data);
    open(path);
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerNo);   // keep unused tiles
    dialogs.queueAnswer(AnswerYes);  // write the new tile set
    dialogs.queueFile(files.path(QStringLiteral("optimised.png")));
    form->mnuOptimiseTileSet->trigger();
    ASSERT_EQ(form->State.TileSetPath, files.path(QStringLiteral("optimised.png")));
    // The optimised picture no longer follows the banks, so the undo has to restore that link as
    // well as the pixels.
    ASSERT_FALSE(form->Palette->ownPictureFollowsBanks());

    form->mnuUndo->trigger();
    EXPECT_EQ(form->State.TileSetPath, path);
    expectPicture(form->picTileSet->image(), GreyOfSixteen);
    // Optimising asked questions, and openJascPalette fails if a message is still recorded.
    dialogs.clearRecords();
    openJascPalette(16, 0);
    expectPicture(form->picTileSet->image(), FileColour);
}

TEST_F(RawTileSetTest, AChangedMapIsOfferedForSavingFirst)
{
    open(files.bmp(64, 64));
    // The edit makes the map differ from the one that came with the tile set, which is what brings
    // up the question on the next open.
    form->History->Record(QStringLiteral("Paint"), [&] { form->State.TileMapBytes()[0] = 5; });
    dialogs.clearRecords();
    makeTiles(TileMode::FourBpp, 3);
    const QString path = dataFile(QStringLiteral("tiles.4bpp"), data);
    open(path);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Loading a (new) TileSet will clear the TileMap.\n"
                             "Do you want to save the TileMap before loading a new TileSet?"));
    dialogs.clearRecords();
    expectLoaded(path, GreyOfSixteen);
}

}  // namespace
}  // namespace quil
