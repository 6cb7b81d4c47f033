/*
 * Drives the tile editor dock through the real window: tests click the tile set picture, the
 * swatches and the canvas, trigger menu actions by object name, and compare the pictures, the
 * edited tile set and the files on disk. The shared fixture opens a small indexed PNG, fills the
 * map with known cells and shows the dock, so expected pixels can be worked out from the file's
 * index array. Tile set edits and the map renumbering they cause share one undo stack, yet each
 * side keeps its own unsaved mark, and many tests check both. Questions are answered from a queue,
 * so an answer has to be queued before the action that asks.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"
#include "IndexedTileSets.h"

#include "app/ExitQuestion.h"
#include "app/LiveReload.h"
#include "app/ProjectCommands.h"
#include "tileeditor/TileEditing.h"
#include "files/KnownFiles.h"
#include "convert/CompressionKind.h"
#include "convert/Lz77Compressor.h"
#include "convert/PngWriter.h"
#include "convert/RawTileData.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"
#include "png/PaletteIndexSink.h"
#include "platform/PictureArea.h"
#include "tileeditor/TileEditorDock.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapHistory.h"
#include "window/PaletteColours.h"

#include <QComboBox>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

namespace quil {
namespace {

using namespace test;

// Flattens 0xRRGGBB values into red, green, blue bytes, the form in which a PNG palette is read
// back. The casts keep the low eight bits, so anything above bit 23 is dropped: 0xc81028 becomes
// c8, 10, 28.
std::vector<std::uint8_t> Triples(const std::vector<std::uint32_t>& colours)
{
    std::vector<std::uint8_t> out;
    for (const std::uint32_t c : colours)
        out.insert(out.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)});
    return out;
}

// Holds a window with title.png open, a map whose cells follow a formula, and the editor dock
// visible. The click helpers work at the tile set picture's own scale, 8 pixels to a tile, while
// the canvas enlarges each tile pixel to a 16 by 16 square.
class TileEditorTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        file = FourBitTileSet();
        path = files.file(QStringLiteral("title.png"), QByteArray(reinterpret_cast<const char*>(file.bytes.data()),
                                                                   static_cast<qsizetype>(file.bytes.size())));
        OpenTileSet(*form, dialogs, path);
        ASSERT_TRUE(dialogs.messages().empty());
        // Row y of the map names tile (x + y) % 8 with every flip combination.
        for (int y = 0; y < form->Map().height(); ++y)
            for (int x = 0; x < form->Map().width(); ++x)
                form->Map().paint({x, y}, Brush::Single(static_cast<std::uint16_t>((x + y) % kTiles | (x % 4) << 10)));
        DrawTileMap(*form, true);
        // The cells above were painted straight into the map. Restarting the history afterwards
        // gives the tests a map that counts as unchanged, which the IsChanged checks depend on.
        form->History->Restart();
        // The item is a toggle, so this one trigger turns the dock on. A second trigger would hide
        // it again.
        action(QStringLiteral("mnuTileEditor"))->trigger();
        dialogs.clearRecords();
    }

    TileEditing& editing() { return TileEditingOf(*form); }
    // Returns a reference to the document's current tile set, so its content follows later edits.
    // A test that needs an earlier state has to take a copy, as the live reload test does.
    const TileSet& tiles() { return editing().document().edited(); }

    void selectTile(int tile)
    {
        // The operators run left to right, giving column times 8 and row times 8, plus 2 to land
        // inside the tile. With kWide 4, tile 5 is column 1, row 1, so the click goes to (10, 10).
        // This holds for tile sets kWide tiles across, or for tiles in the first row.
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(tile % kWide * 8 + 2, tile / kWide * 8 + 2));
    }
    QWidget* canvas() { return child<QWidget>(QStringLiteral("picTileEditor")); }

    // The map as drawn, for comparing before and after.
    QImage mapPicture() { return form->picTileMap->image().copy(); }
    // copy() makes a deep copy, so drawing that happens later cannot alter a picture kept for
    // comparison.
    QImage tileSetPicture() { return form->picTileSet->image().copy(); }

    TileSetFixtures files;
    // The tile set as it was encoded: bytes, indices and colours. Edits leave it alone, so it
    // serves as the reference for what the file held at first.
    IndexedFile file;
    // Where title.png lies on disk. Saving tests overwrite this file, and the live reload test has
    // another process write to it.
    QString path;
};

TEST_F(TileEditorTest, TheDockShowsTheBrushTileLargeWithItsBankColours)
{
    auto* dock = child<QDockWidget>(QStringLiteral("dckTileEditor"));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(action(QStringLiteral("mnuTileEditor"))->text(), QStringLiteral("&Tile Editor"));
    selectTile(5);
    const QImage shown = canvas()->grab().toImage();
    // Eight tile pixels at 16 screen pixels each make 128.
    ASSERT_EQ(shown.size(), QSize(128, 128));
    for (const QPoint p : {QPoint(0, 0), QPoint(3, 6), QPoint(7, 7)}) {
        // Tile 5 starts at pixel (8, 8) of a picture 32 pixels wide. For p = (3, 6) the index is
        // at (8 + 6) * 32 + 8 + 3 = 459.
        const int index = file.indices[static_cast<std::size_t>((8 + p.y()) * kWide * 8 + 8 + p.x())];
        // Adding 8 samples the middle of the enlarged square, away from its edges. The index is
        // used without a bank offset, so the colours expected are those of bank 0.
        EXPECT_EQ(shown.pixel(p.x() * 16 + 8, p.y() * 16 + 8), form->Palette->palette()[index]) << p.x() << "," << p.y();
    }
    auto* colours = child<QWidget>(QStringLiteral("picTileColours"));
    EXPECT_EQ(colours->size(), QSize(256, 16));
    // Swatches are 16 pixels wide, so x = 115 falls into swatch 115 / 16 = 7.
    QTest::mouseClick(colours, Qt::LeftButton, {}, QPoint(7 * 16 + 3, 5));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblTileColour"))->text(), QStringLiteral("Colour 7"));
}

TEST_F(TileEditorTest, TheTileEditorItemIsRememberedForTheNextStart)
{
    QAction* item = action(QStringLiteral("mnuTileEditor"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    restartWindow();
    EXPECT_TRUE(action(QStringLiteral("mnuTileEditor"))->isChecked());
    EXPECT_TRUE(child<QDockWidget>(QStringLiteral("dckTileEditor"))->isVisible());
    // Both states are tested, on first and then off, so neither a fixed default nor a setting that
    // is written once could pass. The action is looked up by name again after each restart instead
    // of reusing item.
    action(QStringLiteral("mnuTileEditor"))->trigger();
    restartWindow();
    EXPECT_FALSE(action(QStringLiteral("mnuTileEditor"))->isChecked());
    EXPECT_FALSE(child<QDockWidget>(QStringLiteral("dckTileEditor"))->isVisible());
}

TEST_F(TileEditorTest, AStrokePaintsTileSetAndMapAtOnceAndIsOneUndoStep)
{
    selectTile(1);
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(9 * 16 + 3, 5));
    const QImage mapBefore = mapPicture();
    const QImage setBefore = tileSetPicture();
    // The stack may already hold steps here, so the stroke is measured against this count and not
    // against an absolute number.
    const int steps = form->History->Stack().count();

    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    // The event is built by hand so that it says the left button is held: no button changed, but
    // buttons contains the left one. It jumps from tile pixel 0 straight to 116 / 16 = 7, so
    // pixels 1 to 6 get painted only if the editor fills in the line between two mouse positions.
    QMouseEvent move(QEvent::MouseMove, QPointF(7 * 16 + 4, 2), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas(), &move);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(7 * 16 + 4, 2));

    // Every pixel on the way, in the tile set and the model alike.
    const std::uint32_t colour = 0xff000000u | file.colours[9];
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(tiles().indices().at(8 + x, 0), 9);
        EXPECT_EQ(form->picTileSet->image().pixel(8 + x, 0), colour) << x;
    }
    // The row below the stroke keeps its old colour, which shows that the line is one tile pixel
    // high.
    EXPECT_EQ(form->picTileSet->image().pixel(8, 1), setBefore.pixel(8, 1));
    // Cell (1, 0) names tile 1 flipped horizontally: its top row shows the
    // painted row mirrored, still all colour 9.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(form->picTileMap->image().pixel(8 + x, 0), colour);
    EXPECT_NE(mapPicture(), mapBefore);

    // Press, move and release together add exactly one step, so a single undo takes back the whole
    // stroke.
    EXPECT_EQ(form->History->Stack().count(), steps + 1);
    EXPECT_EQ(form->History->Stack().undoText(), QStringLiteral("Edit Tile"));
    EXPECT_TRUE(editing().document().isChanged());
    // Painting pixels changes no map cell. The tile set becomes unsaved while the map's own mark
    // stays clear, although the step sits on the shared stack.
    EXPECT_FALSE(form->History->IsChanged());
    form->History->Stack().undo();
    EXPECT_EQ(tileSetPicture(), setBefore);
    EXPECT_EQ(mapPicture(), mapBefore);
    // Undoing back to the opened state also clears the unsaved mark, so the mark follows the undo
    // position and is not merely set by edits.
    EXPECT_FALSE(editing().document().isChanged());
}

TEST_F(TileEditorTest, APickFromTheMapShowsThePickedTile)
{
    // Tile 0 is chosen first so that the pick has a different tile to switch to.
    selectTile(0);
    QTest::mouseClick(form->picTileMap, Qt::RightButton, {}, QPoint(6 * 8 + 2, 2));
    // Cell (6, 0) names tile 6.
    const int index = file.indices[static_cast<std::size_t>(9 * kWide * 8 + 17)];  // pixel (1, 1) of tile 6
    // Canvas point (24, 24) is the middle of tile pixel (1, 1). Cell (6, 0) carries a flip bit, as
    // 6 % 4 = 2, yet the expected index is taken from the unflipped tile: the editor shows the
    // tile as stored, not as the cell draws it.
    EXPECT_EQ(canvas()->grab().toImage().pixel(16 + 8, 16 + 8), form->Palette->palette()[index]);
}

TEST_F(TileEditorTest, APaintShowsInPaletteColoursToo)
{
    form->mnuPaletteColours->trigger();
    ASSERT_TRUE(form->mnuPaletteColours->isChecked());
    selectTile(1);
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(9 * 16 + 3, 5));
    // Canvas point (51, 35) is tile pixel (3, 2). In the mirrored map cell the same pixel appears
    // at 7 - 3 = 4, hence the different x in the last check.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(3 * 16 + 3, 2 * 16 + 3));
    const std::uint32_t colour = form->Palette->palette()[9];
    EXPECT_EQ(form->picTileSet->image().pixel(8 + 3, 2), colour);
    // Cell (1, 0) shows tile 1 mirrored left to right in bank 0.
    EXPECT_EQ(form->picTileMap->image().pixel(8 + 4, 2), colour);
}

TEST_F(TileEditorTest, ARightPressPicksTheIndexUnderIt)
{
    selectTile(2);
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(3 * 16 + 1, 16 + 1));
    // Canvas point (49, 17) is tile pixel (3, 1). Tile 2 starts at x = 16, so its index is at 1 *
    // 32 + 16 + 3 = 51.
    const int index = file.indices[static_cast<std::size_t>(1 * kWide * 8 + 16 + 3)];
    EXPECT_EQ(editing().dckTileEditor->chosenIndex(), index);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblTileColour"))->text(), QStringLiteral("Colour %1").arg(index));
}

// A paint keeps the bank the tile's indices carry, so the file is saved with
// the same bank bits; the colours to paint with stay the 16 of a bank.
TEST_F(TileEditorTest, APaintKeepsTheBankInTheHighNibbleOfAnEightBitFile)
{
    const IndexedFile banked = BankedTileSet();
    const QString bankedPath = files.file(QStringLiteral("banked.png"), QByteArray(reinterpret_cast<const char*>(banked.bytes.data()),
                                                                                  static_cast<qsizetype>(banked.bytes.size())));
    OpenTileSet(*form, dialogs, bankedPath);
    ASSERT_TRUE(dialogs.messages().empty());
    // The file has eight bits per pixel but is used in 4BPP mode: the high nibble of an index is
    // the bank and the low nibble the colour within it.
    ASSERT_EQ(form->Mode(), ColourMode::FourBpp);
    // The indices have to arrive with their bank nibbles intact. If opening reduced them to 0 to
    // 15, the checks after painting would have no bank to find.
    ASSERT_EQ(tiles().indices().indices, banked.indices);
    auto* colours = child<QWidget>(QStringLiteral("picTileColours"));
    // Paints one stroke in a tile with a chosen colour. from and to are tile pixels, turned into
    // canvas points 4 screen pixels inside their squares, and a single move event joins them as in
    // a real drag.
    const auto paint = [&](int tile, int colour, QPoint from, QPoint to) {
        selectTile(tile);
        QTest::mouseClick(colours, Qt::LeftButton, {}, QPoint(colour * 16 + 3, 5));
        QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(from.x() * 16 + 4, from.y() * 16 + 4));
        QMouseEvent move(QEvent::MouseMove, QPointF(to.x() * 16 + 4, to.y() * 16 + 4), QPointF(), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(to.x() * 16 + 4, to.y() * 16 + 4));
    };
    paint(1, 9, {0, 2}, {7, 2});   // bank 13
    paint(4, 2, {3, 0}, {3, 7});   // bank 3
    // The brush's bank matters only for the next stroke. Tile 7 is blank and so gives no bank of
    // its own, while the two strokes above took theirs from the tile.
    form->cmbPal->setCurrentIndex(5);
    paint(7, 11, {0, 0}, {2, 2});  // blank: the brush's bank
    std::vector<std::uint8_t> expected = banked.indices;
    // Position of a tile's pixel in the row-by-row index array. For tile 7, pixel (2, 2), it is (8
    // + 2) * 32 + 24 + 2 = 346.
    const auto at = [](int tile, int x, int y) { return static_cast<std::size_t>((tile / kWide * 8 + y) * kWide * 8 + tile % kWide * 8 + x); };
    // Bank 13 and colour 9 combine to 0xd9. In the same way bank 3 with colour 2 gives 0x32, and
    // the brush's bank 5 with colour 11 gives 0x5b.
    for (int x = 0; x < 8; ++x) expected[at(1, x, 2)] = 0xd9;
    for (int y = 0; y < 8; ++y) expected[at(4, 3, y)] = 0x32;
    for (int i = 0; i < 3; ++i) expected[at(7, i, i)] = 0x5b;
    // Comparing the whole array also proves that no pixel outside the three strokes was touched.
    EXPECT_EQ(tiles().indices().indices, expected);

    // The colours shown are the brush's bank's, and a pick gives a colour of the bank.
    selectTile(1);
    form->cmbPal->setCurrentIndex(13);
    const QImage swatches = colours->grab().toImage();
    ASSERT_EQ(swatches.size(), QSize(256, 16));
    // Bank 13 begins at palette entry 13 * 16 = 208, so swatch 9 shows entry 217.
    for (int i : {0, 9, 15}) EXPECT_EQ(swatches.pixel(i * 16 + 8, 8), form->Palette->palette()[13 * 16 + i]) << i;
    QTest::mouseClick(canvas(), Qt::RightButton, {}, QPoint(5 * 16 + 3, 2 * 16 + 3));
    // The picked pixel (5, 2) of tile 1 holds 0xd9 from the first stroke. The pick yields the low
    // nibble, 9, and not the full index 217.
    EXPECT_EQ(editing().dckTileEditor->chosenIndex(), 9);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblTileColour"))->text(), QStringLiteral("Colour 9"));

    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    const Read read = ReadPng(bankedPath);
    // An index such as 0xd9 does not fit in four bits, so the file has to stay at eight bits
    // although the editor works in 4BPP.
    EXPECT_EQ(read.bitDepth, 8);
    EXPECT_EQ(read.indices, expected);
    EXPECT_EQ(read.palette, Triples(banked.colours));
}

// One menu command and what it should do to the tile set and the map. item is the action's object
// name and tile the tile selected before it is triggered.
struct CommandCase {
    const char* name;
    const char* item;
    int tile;
    // False for deleting a used tile, whose cells are drawn with tile 0 afterwards. The other
    // commands change cell numbers or flip bits so that the map looks as before.
    bool mapLooksTheSame;
    int tilesAfter;
};

// GoogleTest finds this by argument lookup and uses it when it prints a parameter. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// TileEditorTest is already a test fixture, so the parameter is mixed in through
// WithParamInterface instead of deriving from TestWithParam, which would bring in a second
// testing::Test base.
class TileCommandTest : public TileEditorTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(TileCommandTest, KeepsTheMapRightAndUndoesTileSetAndMapTogether)
{
    const CommandCase& c = GetParam();
    selectTile(c.tile);
    const QImage mapBefore = mapPicture();
    const QImage setBefore = tileSetPicture();
    const std::vector<std::uint8_t> bytesBefore = form->Map().bytes();
    // Meant for a command that asks first, as deleting a used tile does.
    dialogs.queueAnswer(AnswerYes);

    action(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(tiles().tileCount(), c.tilesAfter);
    // The width stays at 4 tiles whatever the count, so a ninth tile starts a third row and the
    // picture has to grow with it.
    EXPECT_EQ(tiles().tilesWide(), kWide);
    EXPECT_EQ(form->picTileSet->pictureHeight(), tiles().height());
    if (c.mapLooksTheSame) {
        EXPECT_EQ(mapPicture(), mapBefore);
    }
    EXPECT_NE(tileSetPicture(), setBefore);
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(QStringLiteral("renumbered"))) << form->statusBar()->currentMessage().toStdString();
    const bool renumbered = form->Map().bytes() != bytesBefore;
    // The map may count as changed only if its bytes really differ. Duplicating tile 7, the last
    // one, need not renumber any cell, so the expectation is derived from the bytes instead of
    // being fixed for each case.
    EXPECT_EQ(form->History->IsChanged(), renumbered);

    form->History->Stack().undo();
    // One undo has to bring back cells and tiles together. If they were separate steps, the map
    // would name wrong tiles in between.
    EXPECT_EQ(form->Map().bytes(), bytesBefore);
    EXPECT_EQ(tileSetPicture(), setBefore);
    EXPECT_EQ(mapPicture(), mapBefore);
    EXPECT_EQ(tiles().tileCount(), kTiles);
    EXPECT_FALSE(editing().document().isChanged());
    EXPECT_FALSE(form->History->IsChanged());
    form->History->Stack().redo();
    EXPECT_EQ(tiles().tileCount(), c.tilesAfter);
    if (c.mapLooksTheSame) {
        EXPECT_EQ(mapPicture(), mapBefore);
    }
}

// The lambda turns each case's name into the test name, so the names must be unique and made of
// letters and digits. MoveLeft starts at tile 4, the first of the second row, and so crosses a row
// boundary into place 3.
INSTANTIATE_TEST_SUITE_P(
    Commands, TileCommandTest,
    testing::Values(CommandCase{"InsertAddsARow", "mnuTileInsert", 2, true, 9},
                    CommandCase{"Duplicate", "mnuTileDuplicate", 7, true, 9},
                    CommandCase{"DeleteUsedTile", "mnuTileDelete", 3, false, 7},
                    CommandCase{"MoveLeft", "mnuTileMoveLeft", 4, true, 8},
                    CommandCase{"MoveRight", "mnuTileMoveRight", 0, true, 8},
                    CommandCase{"FlipHorizontally", "mnuTileFlipH", 6, true, 8},
                    CommandCase{"FlipVertically", "mnuTileFlipV", 1, true, 8}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(TileEditorTest, DeletingAUsedTileAsksHowManyCellsAndNoKeepsEverything)
{
    selectTile(5);
    const QImage setBefore = tileSetPicture();
    // Counts the cells with the same formula the fixture painted them with, so the expected number
    // follows the map's size.
    int users = 0;
    for (int y = 0; y < form->Map().height(); ++y)
        for (int x = 0; x < form->Map().width(); ++x) users += (x + y) % kTiles == 5;
    dialogs.queueAnswer(AnswerNo);
    action(QStringLiteral("mnuTileDelete"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("%1 cells use tile 0x05. Delete it and draw them with tile 0?").arg(users));
    EXPECT_EQ(tiles().tileCount(), kTiles);
    EXPECT_EQ(tileSetPicture(), setBefore);
}

TEST_F(TileEditorTest, RefusalsSayWhyAndChangeNothing)
{
    // The last tile of a one-tile set.
    const std::vector<std::uint8_t> one(64, 1);
    const std::vector<std::uint32_t> two = {0x000000, 0xffffff};
    // An 8 by 8 picture with one bit per pixel: a single tile, which is the smallest set the
    // delete command can meet.
    const std::vector<std::uint8_t> bytes = EncodeIndexedPng(8, 8, one, two, 1);
    OpenTileSet(*form, dialogs, files.file(QStringLiteral("one.png"), QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))));
    // Opening a new tile set may bring messages of its own. Clearing them makes the count below
    // cover the refused command alone.
    dialogs.clearRecords();
    action(QStringLiteral("mnuTileDelete"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The TileSet's last tile cannot be deleted."));
    EXPECT_EQ(tiles().tileCount(), 1);

    // A true-colour tile set: the tile is shown, editing needs indices.
    OpenTileSet(*form, dialogs, files.png(32, 16));
    dialogs.clearRecords();
    EXPECT_FALSE(tiles().hasIndices());
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblTileColour"))->text(),
              QStringLiteral("Editing needs indexed colours (Import Image makes an indexed TileSet)."));
    EXPECT_FALSE(action(QStringLiteral("mnuTileInsert"))->isEnabled());
    const QImage before = tileSetPicture();
    // The click is a normal paint gesture on the canvas. Without indices it has to leave the
    // picture as it was.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tileSetPicture(), before);
    // The tile is still displayed: canvas point (8, 8) is the middle of pixel (0, 0) of tile 0,
    // compared with full alpha added.
    EXPECT_EQ(canvas()->grab().toImage().pixel(8, 8), TileSetFixtures::TilePixel(0, 0, 0) | 0xff000000u);
}

TEST_F(TileEditorTest, CtrlDragMovesATileAndTheTilesBetweenShift)
{
    const QImage mapBefore = mapPicture();
    const QImage setBefore = tileSetPicture();
    QTest::mousePress(form->picTileSet, Qt::LeftButton, Qt::ControlModifier, QPoint(1 * 8 + 2, 2));
    // The release point (18, 10) is column 2, row 1, which is tile 1 * 4 + 2 = 6. No move event is
    // sent, so the press and release positions alone decide the move.
    QTest::mouseRelease(form->picTileSet, Qt::LeftButton, Qt::ControlModifier, QPoint(2 * 8 + 2, 8 + 2));
    // Tile 1 is now tile 6; tiles 2 to 6 moved down one place.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(form->picTileSet->image().pixel(2 * 8 + x, 8 + y), setBefore.pixel(8 + x, y));
            // Place 1 now shows what tile 2 showed before, because the tiles after the moved one
            // close the gap.
            EXPECT_EQ(form->picTileSet->image().pixel(8 + x, y), setBefore.pixel(16 + x, y));
        }
    // The picture stays equal only because the cells were renumbered along with the tiles.
    EXPECT_EQ(mapPicture(), mapBefore);
    EXPECT_EQ(form->History->Stack().undoText(), QStringLiteral("Move Tile"));
}

TEST_F(TileEditorTest, SaveWritesTheSameKindWithItsOwnColourTable)
{
    selectTile(3);
    action(QStringLiteral("mnuTileFlipH"))->trigger();
    ASSERT_TRUE(editing().document().isChanged());
    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    // The opened file is an indexed PNG that can be written in its own format, so no file name is
    // asked for.
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_FALSE(editing().document().isChanged());
    const Read read = ReadPng(path);
    EXPECT_EQ(read.bitDepth, 4);
    EXPECT_EQ(read.indices, tiles().indices().indices);
    // Guards the check above it: the file has to hold the flipped tile, not merely equal what was
    // there before.
    EXPECT_NE(read.indices, file.indices);
    EXPECT_EQ(read.palette, Triples(file.colours));
    EXPECT_TRUE(KnownFiles::Shared().Holds(QFile::encodeName(path).toStdString()));

    // Save As always asks, and the tile set lives in the new file then.
    const QString other = files.path(QStringLiteral("copy.png"));
    dialogs.queueFile(other);
    action(QStringLiteral("mnuSaveTileSetAs"))->trigger();
    // Records were not cleared since the plain save, so a count of one also confirms that the
    // earlier save did not ask.
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(ReadPng(other).indices, tiles().indices().indices);
    EXPECT_EQ(form->State.TileSetPath, other);
}

TEST_F(TileEditorTest, ASaveOntoAReadOnlyFileOrAFolderSaysWhyAndLeavesTheFile)
{
    selectTile(0);
    action(QStringLiteral("mnuTileInsert"))->trigger();
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("read-only"))) << dialogs.messages()[0].text.toStdString();
    // The save failed, so the edits must still count as unsaved. Otherwise a later exit would drop
    // them without a question.
    EXPECT_TRUE(editing().document().isChanged());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Byte for byte the old content, so the refused save did not truncate the file or start
    // writing.
    EXPECT_EQ(written.readAll(), QByteArray(reinterpret_cast<const char*>(file.bytes.data()), static_cast<qsizetype>(file.bytes.size())));
    // Write permission is given back so that the file does not stay read-only after the test.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    dialogs.clearRecords();
    // This time the path chosen in Save As is a folder, which has to be refused with its own
    // message.
    dialogs.queueFile(files.path(QString()));
    action(QStringLiteral("mnuSaveTileSetAs"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("folder")));
    EXPECT_TRUE(editing().document().isChanged());
}

TEST_F(TileEditorTest, UnsavedTileSetChangesGetTheirOwnExitAndOpenQuestions)
{
    selectTile(2);
    action(QStringLiteral("mnuTileDuplicate"))->trigger();
    dialogs.clearRecords();
    // Duplicating tile 2 renumbers the map cells that use later tiles, which leaves the map
    // unsaved as well. Marking it unchanged leaves the tile set's question as the only one to
    // come.
    form->History->MarkUnchanged();
    dialogs.queueAnswer(AnswerCancel);
    EXPECT_FALSE(MayEndProgram(*form));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileSet has changes that were not saved.\nDo you want to save the TileSet before exiting?"));

    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerCancel);
    action(QStringLiteral("mnuOpenTileSet"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileSet has changes that were not saved.\nDo you want to save the TileSet before opening another?"));
    // Cancel has to stop the command before the file dialog appears.
    EXPECT_TRUE(dialogs.fileRequests().empty());

    // Opening a project asks too, before anything is read.
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerCancel);
    // No file of this name was created. A single message, and that one the question, shows that
    // Cancel took effect before the project was read.
    OpenProjectFile(*form, files.path(QStringLiteral("none.quilproj")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileSet has changes that were not saved.\nDo you want to save the TileSet before opening another?"));
    EXPECT_EQ(form->State.TileSetPath, path);

    // Yes saves it, and the program may end.
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerYes);
    EXPECT_TRUE(MayEndProgram(*form));
    // No file name was queued, so Yes has to write to the tile set's own path, and the saved
    // indices must match the edited ones.
    EXPECT_EQ(ReadPng(path).indices, tiles().indices().indices);
}

// The length is passed explicitly, so zero bytes in the data do not end the array early. The
// constructor copies the bytes, and the result may outlive the vector.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and do not compile in a
// function that returns one. If the file cannot be opened the test fails but goes on with an empty
// result.
std::vector<std::uint8_t> ReadBytes(const QString& path)
{
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    return {bytes.begin(), bytes.end()};
}

TEST_F(TileEditorTest, ConsoleTileDataIsSavedCompressedAgainAsRead)
{
    std::vector<std::uint8_t> data;
    // Twenty tiles of 32 bytes, 4 bytes to a row of eight 4-bit pixels. Each row has one colour,
    // (tile + row) % 16, put in both nibbles by the factor 0x11: row 2 of tile 3 is filled with
    // 0x55. Neighbouring tiles therefore differ.
    for (int tile = 0; tile < 20; ++tile)
        for (int i = 0; i < 32; ++i) data.push_back(static_cast<std::uint8_t>((tile + i / 4) % 16 * 0x11));
    const QString raw = files.file(QStringLiteral("tiles.4bpp.lz"), AsBytes(*CompressLz77(data)));
    OpenTileSet(*form, dialogs, raw);
    dialogs.clearRecords();
    ASSERT_TRUE(tiles().hasIndices());
    ASSERT_EQ(tiles().tilesWide(), 16);
    // selectTile assumes 4 tiles to a row, but this sheet has 16. It would look for tile 4 in the
    // second row and hit tile 16, so the click is computed here.
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(4 * 8 + 2, 2));
    action(QStringLiteral("mnuTileDuplicate"))->trigger();
    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    const std::vector<std::uint8_t> saved = ReadBytes(raw);
    EXPECT_EQ(DetectCompression(saved), CompressionKind::Lz77);
    const RawTilesRead read = ReadRawTileFile(saved, *RawTileNameOf("tiles.4bpp.lz"), TileMode::FourBpp);
    ASSERT_TRUE(read.ok());
    // The duplicate makes 21 tiles of 32 bytes, 672 in all, with no padding up to a full row of
    // the sheet.
    EXPECT_EQ(Decompress(saved).bytes.size(), 21u * 32);
    const TileSheet shown{tiles().width(), tiles().height(), tiles().indices().indices};
    // Compared tile by tile, since the two sheets need not be laid out with the same width.
    for (int t = 0; t < 21; ++t) EXPECT_EQ(read.sheet.tile(t), shown.tile(t)) << t;
    // The copy belongs directly after its original.
    EXPECT_EQ(read.sheet.tile(5), read.sheet.tile(4));
}

TEST_F(TileEditorTest, ABitmapTileSetIsSavedAsAnIndexedPngUnderANameTheUserGives)
{
    // Two tiles side by side with three colours. The diagonal pattern (x + y) % 3 is not
    // symmetric, so a flip changes it.
    QImage indexed(16, 8, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(200, 16, 40), qRgb(8, 240, 100)});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) indexed.setPixel(x, y, static_cast<uint>((x + y) % 3));
    const QString bmp = files.file(QStringLiteral("tiles.bmp"), TileSetFixtures::BmpBytes(indexed));
    OpenTileSet(*form, dialogs, bmp);
    dialogs.clearRecords();
    ASSERT_TRUE(tiles().hasIndices());
    selectTile(1);
    action(QStringLiteral("mnuTileFlipH"))->trigger();
    const QString png = files.path(QStringLiteral("tiles.png"));
    // Plain Save has to ask here, since the edited set is written as a PNG and not back into the
    // bitmap. The suggested name keeps the base name and changes the extension.
    dialogs.queueFile(png);
    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, QStringLiteral("tiles.png"));
    const Read read = ReadPng(png);
    EXPECT_EQ(read.indices, tiles().indices().indices);
    // Three colours of three bytes each: the colour table is written at its own length, not filled
    // up to a power of two.
    EXPECT_EQ(read.palette.size(), 3u * 3);
    EXPECT_FALSE(editing().document().isChanged());
    EXPECT_EQ(form->State.TileSetPath, png);
}

TEST_F(TileEditorTest, AFlipIn8BppAsksFirstAndThenShowsTheTileFlipped)
{
    // Switching the colour mode may ask about the existing map, and this answers it.
    dialogs.queueAnswer(AnswerYes);
    form->mnu8BPP->trigger();
    ASSERT_EQ(form->Mode(), ColourMode::EightBpp);
    dialogs.clearRecords();
    // All 256 colours to paint with, 16 to a row.
    auto* colours = child<QWidget>(QStringLiteral("picTileColours"));
    selectTile(1);
    EXPECT_EQ(colours->size(), QSize(256, 256));
    // Point (115, 51) is column 7, row 3, so the colour is 3 * 16 + 7 = 55.
    QTest::mouseClick(colours, Qt::LeftButton, {}, QPoint(16 * 7 + 3, 16 * 3 + 3));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblTileColour"))->text(), QStringLiteral("Colour 55"));
    // Replaces the fixture's cells, which used flip bits, by plain tile numbers 0 to 2, as 8BPP
    // cells have no such bits.
    for (int y = 0; y < form->Map().height(); ++y)
        for (int x = 0; x < form->Map().width(); ++x) form->Map().paint({x, y}, Brush::Single(static_cast<std::uint16_t>(x % 3)));
    DrawTileMap(*form, false);
    selectTile(2);
    const QImage before = mapPicture();
    dialogs.queueAnswer(AnswerNo);
    action(QStringLiteral("mnuTileFlipH"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("8BPP maps have no flip bits")));
    EXPECT_EQ(mapPicture(), before);
    dialogs.queueAnswer(AnswerYes);
    // A cell cannot cancel the flip here, so unlike in 4BPP the map itself changes once the
    // question is answered with Yes.
    action(QStringLiteral("mnuTileFlipH"))->trigger();
    // Cell (2, 0) shows tile 2 mirrored now.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(mapPicture().pixel(16 + x, y), before.pixel(16 + 7 - x, y));
}

// Another program writes the tile set's file while it has unsaved edits:
// the user chooses; the editor's own save is no change from outside.
TEST_F(TileEditorTest, LiveReloadAsksAboutUnsavedEditsAndIgnoresItsOwnSave)
{
    auto* reload = form->findChild<LiveReload*>();
    ASSERT_NE(reload, nullptr);
    QSignalSpy batches(reload, &LiveReload::settled);
    // Overwrites the tile set's file from a separate process and waits up to five seconds for the
    // reload logic to report a settled batch. The spy is cleared first, so a batch from an earlier
    // write cannot end the wait too soon.
    const auto writtenByAnother = [&](const QString& from) {
        batches.clear();
        EXPECT_EQ(QProcess::execute(QStringLiteral("/bin/cp"), {from, path}), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !batches.isEmpty(); }, 5000));
    };
    selectTile(3);
    action(QStringLiteral("mnuTileFlipV"))->trigger();
    // A copy, because tiles() refers to the live document and would follow a reload.
    const TileSet edited = tiles();
    std::vector<std::uint8_t> first = file.indices;
    // One pixel differs from the opened file, which makes this a real change of content. The
    // modulo keeps the index within the 16 colours: 15 becomes 0.
    first[0] = static_cast<std::uint8_t>((first[0] + 1) % 16);
    const QString copy = files.file(QStringLiteral("other.png"),
                                    AsBytes(EncodeIndexedPng(kWide * 8, kHigh * 8, first, file.colours, 4)));
    dialogs.clearRecords();

    dialogs.queueAnswer(AnswerYes);
    writtenByAnother(copy);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The TileSet file \"%1\" was changed by another program.\n"
                                                         "Do you want to keep your unsaved changes? No reads the file again.")
                                              .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(tiles(), edited);
    EXPECT_TRUE(editing().document().isChanged());

    // A later write of other content asks again; No reads it.
    std::vector<std::uint8_t> changed = file.indices;
    // A different pixel than in the first copy, so this content matches neither the opened file
    // nor the version turned down before.
    changed[5] = static_cast<std::uint8_t>((changed[5] + 1) % 16);
    const QString second = files.file(QStringLiteral("second.png"),
                                      AsBytes(EncodeIndexedPng(kWide * 8, kHigh * 8, changed, file.colours, 4)));
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerNo);
    writtenByAnother(second);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The file read again keeps its colour indices.
    ASSERT_TRUE(form->Palette->isIndexed());
    ASSERT_TRUE(tiles().hasIndices());
    EXPECT_EQ(tiles().indices().indices, changed);
    // What is in memory now equals the file, so the discarded edits no longer count as unsaved.
    EXPECT_FALSE(editing().document().isChanged());

    action(QStringLiteral("mnuTileFlipH"))->trigger();
    dialogs.clearRecords();
    batches.clear();
    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    // Nothing is expected to happen, so there is no signal to wait for. Three settle periods give
    // a wrongly noticed change time to show up as a message or in the status bar.
    QTest::qWait(LiveReload::kSettleMilliseconds * 3);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(form->statusBar()->currentMessage().contains(QStringLiteral("read again")));
    EXPECT_FALSE(editing().document().isChanged());
}

}  // namespace
}  // namespace quil
