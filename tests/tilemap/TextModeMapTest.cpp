/*
 * Drives the main window through menu actions, mouse events and queued dialog answers to check the
 * map editor in 8BPP text mode, where a map cell is a two-byte entry of tile, flips and palette
 * bits. Test maps come from a formula, so the expected entry of a cell can be computed instead of
 * stored. Most tests switch the mode first, then open a map, edit it, and compare the entries, the
 * drawn cells or the saved bytes. Answers have to be queued before the action that asks, and
 * recorded messages cleared before the next count. Palette bits are the recurring concern: opened
 * ones survive to the saved file, painted ones become 0.
 */
#include "MapTest.h"

#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapSaving.h"
#include "tileset/ColorMode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

namespace quil {
namespace {

using ByteList = std::vector<std::uint8_t>;

const QString kTextCaption = QStringLiteral("QUIL [8BPP Text Mode] - Public ALPHA");
const QString kClearQuestion =
    QStringLiteral("Doing this will clear the TileMap, are you sure you want to continue?");

// Tile takes bits 0 to 9, the flips bits 10 and 11, the palette bits 12 to 15. Nothing is masked,
// so a tile above 1023 would spill into the flips. Tile 0x205 with a horizontal flip and palette 0
// gives 0x605.
std::uint16_t Entry(int tile, int palette, bool flipH, bool flipV)
{
    return static_cast<std::uint16_t>(tile | (flipH ? 0x400 : 0) | (flipV ? 0x800 : 0) | (palette << 12));
}

// The entry the title logo of a game might hold at cell k of a 32 x 20 map:
// tiles over the whole 1024, every flip, and palette bits that the console
// ignores in this mode but the file has (here never 0).
std::uint16_t LogoEntry(int k)
{
    // 53 is odd and so shares no factor with 1024: no tile number repeats within 1024 consecutive
    // cells. Cell 3 gets tile 159, palette 4 and both flips, 0x4C9F.
    return Entry((k * 53) % 1024, 1 + k % 15, k % 2 == 1, k % 4 >= 2);
}

// Low byte first, row by row: cell 3 (0x4C9F) is written as 9F 4C.
ByteList LogoFile(int cells)
{
    ByteList bytes;
    for (int k = 0; k < cells; ++k) {
        bytes.push_back(static_cast<std::uint8_t>(LogoEntry(k) & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(LogoEntry(k) >> 8));
    }
    return bytes;
}

// Window tests of the 8BPP text mode on the 256 x 256 tile pattern (1024
// tiles, 32 a row).
class TextModeMapTest : public MapTest {
protected:
    // Needs a loaded tile set and another mode, since otherwise no question comes up to take the
    // queued Yes. The records are cleared so that callers count messages from zero. A failed
    // ASSERT leaves this helper alone; the calling test runs on.
    void SwitchToText()
    {
        dialogs.queueAnswer(AnswerYes);
        form->mnu8BPPText->trigger();
        ASSERT_EQ(form->Mode(), ColourMode::EightBppText);
        dialogs.clearRecords();
    }
    // Save TileMap As, so that the opened file stays as it was.
    void Save(const QString& path)
    {
        dialogs.queueFile(path);
        mnuSaveTileMapAs_Click(*form);
    }
    // Takes cell coordinates at actual size; the 3 pixels added land inside the 8-pixel cell, so
    // cell (4, 2) is clicked at (35, 19).
    void ClickMap(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->picTileMap, button, Qt::NoModifier, QPoint(x * 8 + 3, y * 8 + 3));
    }
    // Compares pixels, not bytes. The palette bits are left out, so entries that differ in them
    // alone expect the same picture.
    void ExpectCellShows(int x, int y, std::uint16_t entry)
    {
        EXPECT_EQ(Cell(x, y), Tile(entry & 0x3ff).mirrored(entry & 0x400, entry & 0x800))
            << "cell " << x << "," << y << " entry " << std::hex << entry;
    }
    // The count is asserted first because the lines after it index the first message. Records left
    // from an earlier step would fail it.
    void ExpectOneQuestion(const QString& text)
    {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, text);
        EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Warning!"));
    }
    // Holds with a tile set loaded: the flip controls are then enabled, while everything that
    // deals with palettes stays disabled.
    void ExpectTextModeControls()
    {
        EXPECT_FALSE(form->mnu4BPP->isChecked());
        EXPECT_FALSE(form->mnu8BPP->isChecked());
        EXPECT_TRUE(form->mnu8BPPText->isChecked());
        EXPECT_EQ(form->windowTitle(), kTextCaption);
        EXPECT_EQ(form->State.BaseCaption, kTextCaption);
        EXPECT_FALSE(form->cmbPal->isEnabled());
        EXPECT_TRUE(form->chkFlipH->isEnabled());
        EXPECT_TRUE(form->chkFlipV->isEnabled());
        EXPECT_FALSE(form->mnuChangePals->menuAction()->isEnabled());
        EXPECT_TRUE(form->mnuFlipBrushH->isEnabled());
        EXPECT_TRUE(form->mnuFlipBrushV->isEnabled());
        EXPECT_FALSE(form->mnuPaintWhat->menuAction()->isEnabled());
    }
};

TEST_F(TextModeMapTest, SwitchingInAsksClearsTheMapAndTheHistory)
{
    // One painted cell gives both the map and the undo stack something to lose, so a refusal and a
    // consent can be told apart.
    SelectBrush(5, 2, true, false);
    ClickMap(3, 3);
    ASSERT_TRUE(form->History->Stack().canUndo());
    const ByteList before = Bytes();

    dialogs.queueAnswer(AnswerNo);
    form->mnu8BPPText->trigger();
    ExpectOneQuestion(kClearQuestion);
    EXPECT_EQ(form->Mode(), ColourMode::FourBpp);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(form->History->Stack().canUndo());

    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerYes);
    form->mnu8BPPText->trigger();
    ExpectOneQuestion(kClearQuestion);
    ExpectTextModeControls();
    // 30 x 20 cells of two bytes each.
    EXPECT_EQ(Bytes(), ByteList(1200, 0));
    EXPECT_FALSE(form->History->Stack().canUndo());
    EXPECT_FALSE(form->State.TileSetPath.isEmpty());

    // Choosing the checked item again does nothing.
    dialogs.clearRecords();
    form->mnu8BPPText->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(form->mnu8BPPText->isChecked());
}

TEST_F(TextModeMapTest, SwitchingOutFollowsTheOtherModesRules)
{
    struct Case {
        // A function rather than a stored action, because the window is restarted for each case
        // and the action must come from the current one.
        QAction* (*item)(frmMain&);
        ColourMode mode;
        const char* caption;
        const char* question;
        bool keepsTileSet;
        // The cleared map has 30 x 20 cells: 1200 bytes at two a cell, 600 at one a cell in 8BPP.
        std::size_t mapBytes;
    };
    const Case cases[] = {
        {[](frmMain& f) { return f.mnu4BPP; }, ColourMode::FourBpp, "QUIL [4BPP Mode] - Public ALPHA",
         "Doing this will clear the TileMap, are you sure you want to continue?", true, 1200},
        // 1024 tiles are too many for 8BPP, as from 4BPP.
        {[](frmMain& f) { return f.mnu8BPP; }, ColourMode::EightBpp, "QUIL [8BPP Mode] - Public ALPHA",
         "The loaded TileSet is to big for 8BPP Mode.\n"
         "The loaded TileSet and TileMap will be cleared, are you sure you want to continue?",
         false, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        restartWindow();
        LoadTileSet(256, 256);
        SwitchToText();
        SelectBrush(5, 0, true, false);
        ClickMap(1, 1);
        ASSERT_TRUE(form->History->Stack().canUndo());
        dialogs.queueAnswer(AnswerYes);
        c.item(*form)->trigger();
        ExpectOneQuestion(QLatin1String(c.question));
        EXPECT_EQ(form->Mode(), c.mode);
        EXPECT_FALSE(form->mnu8BPPText->isChecked());
        EXPECT_EQ(form->windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(!form->State.TileSetPath.isEmpty(), c.keepsTileSet);
        EXPECT_EQ(Bytes(), ByteList(c.mapBytes, 0));
        EXPECT_FALSE(form->History->Stack().canUndo());
        EXPECT_EQ(form->cmbPal->isEnabled(), c.mode == ColourMode::FourBpp);
    }
}

TEST_F(TextModeMapTest, WithoutATileSetTheModeIsChosenWithoutAQuestion)
{
    restartWindow();
    form->mnu8BPPText->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->Mode(), ColourMode::EightBppText);
    EXPECT_EQ(form->windowTitle(), kTextCaption);
    EXPECT_EQ(Bytes(), ByteList(1200, 0));

    // A tile set opened now enables the controls of the mode.
    LoadTileSet(256, 256);
    ExpectTextModeControls();
}

TEST_F(TextModeMapTest, ATileSetMayHoldUpTo1024Tiles)
{
    restartWindow();
    form->mnu8BPPText->trigger();
    // 32 tiles a row and 33 rows make 1056, one row over the limit.
    OpenTileSet(*form, dialogs, tileSets.png(256, 264));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("A 8BPP Text TileSet can't have more than 1024 tiles.\nYour TileSet has 1056 tiles."));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
}

TEST_F(TextModeMapTest, ALogoMapOfTwoByteEntriesOpensInItsRealLayout)
{
    SwitchToText();
    const ByteList file = LogoFile(32 * 20);
    ASSERT_EQ(file.size(), 1280u);
    OpenMap(WriteFile(QStringLiteral("logo.bin"), file));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->picTileMap->size(), QSize(256, 160));
    // Opening keeps the palette bits too, though the picture ignores them.
    EXPECT_EQ(Bytes(), file);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            ExpectCellShows(x, y, LogoEntry(y * 32 + x));
}

TEST_F(TextModeMapTest, APaintWritesPaletteBitsZeroAndTheFlipsOfTheBoxes)
{
    SwitchToText();
    OpenMap(WriteFile(QStringLiteral("logo.bin"), LogoFile(32 * 20)));
    SelectBrush(0x205, 0, true, false);
    ClickMap(4, 2);
    // The file had palette bits 9 here (cell 68, 1 + 68 % 15), so a paint that merged with the old
    // entry would show.
    EXPECT_EQ(form->Map().entryAt({4, 2}), Entry(0x205, 0, true, false));
    ExpectCellShows(4, 2, Entry(0x205, 0, true, false));
    EXPECT_EQ(form->State.BrushPaletteBits, QStringLiteral("0000"));
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("01"));
    // The status bar tells tile and flips; the palette bits mean nothing here.
    QTest::mouseMove(form->picTileMap, QPoint(4 * 8 + 3, 2 * 8 + 3));
    EXPECT_EQ(form->statusBar()->findChild<QLabel*>(QStringLiteral("lblStatusEntry"))->text(),
              QStringLiteral("Tile 517 (0x205), Flip H"));

    // A pick takes tile and flips, never the palette bits.
    const std::uint16_t picked = LogoEntry(5 * 32 + 7);
    // Without palette bits in the picked cell the checks below would prove nothing. Cell 167 holds
    // 0x3E93, and painting the pick must give 0x0E93.
    ASSERT_NE(picked >> 12, 0);
    ClickMap(7, 5, Qt::RightButton);
    EXPECT_EQ(form->chkFlipH->isChecked(), (picked & 0x400) != 0);
    EXPECT_EQ(form->chkFlipV->isChecked(), (picked & 0x800) != 0);
    EXPECT_EQ(form->cmbPal->currentIndex(), 0);
    ClickMap(0, 0);
    EXPECT_EQ(form->Map().entryAt({0, 0}), picked & 0x0fff);
    ExpectCellShows(0, 0, picked);
}

TEST_F(TextModeMapTest, TheFlipCommandsFlipTheBrushAndABlockFromTheTileSet)
{
    SwitchToText();
    SelectBrush(9);
    form->mnuFlipBrushV->trigger();
    EXPECT_TRUE(form->chkFlipV->isChecked());
    ClickMap(2, 2);
    EXPECT_EQ(form->Map().entryAt({2, 2}), Entry(9, 0, false, true));
    ExpectCellShows(2, 2, Entry(9, 0, false, true));

    // Tiles 1 and 2 dragged over, then the block mirrored left to right.
    form->chkFlipV->setChecked(false);
    // Pixel 11 lies in tile 1 and pixel 19 in tile 2. The move event is built by hand to carry the
    // left button as held.
    QTest::mousePress(form->picTileSet, Qt::LeftButton, {}, QPoint(11, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(19, 3), form->picTileSet->mapToGlobal(QPointF(19, 3)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->picTileSet, &move);
    QTest::mouseRelease(form->picTileSet, Qt::LeftButton, {}, QPoint(19, 3));
    form->mnuFlipBrushH->trigger();
    ClickMap(5, 6);
    // Mirroring a block swaps its columns as well as flipping each tile, so tile 2 now comes
    // first.
    EXPECT_EQ(form->Map().entryAt({5, 6}), Entry(2, 0, true, false));
    EXPECT_EQ(form->Map().entryAt({6, 6}), Entry(1, 0, true, false));
    ExpectCellShows(5, 6, Entry(2, 0, true, false));
}

TEST_F(TextModeMapTest, SavingWritesBackThePaletteBitsOfEveryCellNotPainted)
{
    SwitchToText();
    const ByteList file = LogoFile(32 * 20);
    OpenMap(WriteFile(QStringLiteral("logo.bin"), file));
    // Each pair of commands has to cancel out, as does the undo with the redo: the expected file
    // differs from the opened one in the painted cell alone.
    form->mnuWMore->trigger();
    form->mnuWLess->trigger();
    form->mnuShift[2]->trigger();
    form->mnuShift[3]->trigger();
    SelectBrush(0x3ff, 0, false, true);
    ClickMap(10, 11);
    form->History->Stack().undo();
    form->History->Stack().redo();

    const QString saved = PathOf(QStringLiteral("saved.bin"));
    Save(saved);
    ByteList expected = file;
    // Cell (10, 11) is entry 362, at byte 724.
    const std::size_t at = 2 * (11 * 32 + 10);
    expected[at] = 0xff;
    expected[at + 1] = 0x0b;  // tile 0x3ff, vertical flip, palette bits 0
    EXPECT_EQ(ReadFile(saved), expected);
}

TEST_F(TextModeMapTest, TilesTheSetLacksBringTheMapsQuestion)
{
    restartWindow();
    form->mnu8BPPText->trigger();
    LoadTileSet(128, 128);  // 256 tiles
    ByteList file = LogoFile(32 * 20);
    // Cell 0 of the logo uses tile 0, which the set has, so it is overwritten with a tile beyond
    // the 256.
    file[0] = 0x2c;
    file[1] = 0xd5;  // tile 300, horizontal flip, palette bits 0xD
    dialogs.queueAnswer(AnswerYes);
    OpenMap(WriteFile(QStringLiteral("logo.bin"), file));
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(
        QStringLiteral("The TileMap is refering to a Tile No. > amount of tiles in the TileSet.")));
    EXPECT_EQ(form->Map().entryAt({0, 0}), 0);
    for (int k = 1; k < 32 * 20; ++k) {
        const std::uint16_t entry = LogoEntry(k);
        // A missing tile zeroes the whole entry, flips and palette bits included. Cell 4 (tile
        // 212) stays as it was, cell 5 (tile 265) becomes 0.
        ASSERT_EQ(form->Map().entryAt({k % 32, k / 32}), (entry & 0x3ff) < 256 ? entry : 0) << k;
    }
}

// A 64 x 32 map of 2-byte entries in the console's screenblock order opens
// row by row and saves back byte for byte, as in 4BPP mode.
TEST_F(TextModeMapTest, ScreenblockOrderAppliesToWideMaps)
{
    SwitchToText();
    form->mnuScreenblockOrder->setChecked(true);
    ByteList file;
    // The left 32 x 32 block is written whole before the right one, while the entries are numbered
    // along the full 64-cell rows. Cell (33, 1) is therefore entry 1057 in the file but carries
    // LogoEntry(97).
    for (const int left : {0, 32})
        for (int y = 0; y < 32; ++y)
            for (int x = left; x < left + 32; ++x) {
                const std::uint16_t entry = LogoEntry(y * 64 + x);
                file.push_back(static_cast<std::uint8_t>(entry & 0xff));
                file.push_back(static_cast<std::uint8_t>(entry >> 8));
            }
    OpenMap(WriteFile(QStringLiteral("wide.bin"), file));
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(form->picTileMap->size(), QSize(512, 256));
    for (const QPoint cell : {QPoint(0, 0), QPoint(33, 1), QPoint(63, 31), QPoint(31, 30)}) {
        EXPECT_EQ(form->Map().entryAt({cell.x(), cell.y()}), LogoEntry(cell.y() * 64 + cell.x()));
        ExpectCellShows(cell.x(), cell.y(), LogoEntry(cell.y() * 64 + cell.x()));
    }
    // The order item is still checked, so saving has to split the rows into blocks again.
    const QString saved = PathOf(QStringLiteral("saved.bin"));
    Save(saved);
    EXPECT_EQ(ReadFile(saved), file);
}

}  // namespace
}  // namespace quil
