/*
 * Sends mouse and key events to the map, the tile set and the window, then checks the outcome in
 * the map's entries, the drawn cells, the undo text, the status bar and the clipboard. The fixture
 * builds clicks and drags from press, moveTo and release, which all take cell coordinates. Tool,
 * brush, selection and clipboard carry over from one step to the next, so the order of steps
 * within a test matters. Tests that paste set the clipboard themselves first, because it is shared
 * by the whole process.
 */
#include "MapTest.h"

#include "app/MapStatus.h"
#include "map/BrushText.h"
#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapResizing.h"

#include <QAction>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace quil {
namespace {

std::uint16_t Entry(int tile, int palette = 0, bool flipH = false, bool flipV = false)
{
    // The bit layout of EntryBytes as one 16-bit value, to compare with At: tile 36, palette 3,
    // flipped horizontally is 0x3424.
    return static_cast<std::uint16_t>(tile | (flipH ? 0x400 : 0) | (flipV ? 0x800 : 0) | (palette << 12));
}

// Window tests of the map tools, with the real mouse and keys on the map
// and the tile set (256 x 256 pixels, 32 tiles a row) at actual size.
class MapToolsTest : public MapTest {
protected:
    // The offset of 3 lands inside the cell, away from its borders: cell (9, 5) gives pixel (75,
    // 43). This holds only at 100% zoom. A cell number past the map gives a point outside it,
    // which the drags off the edge rely on.
    static QPoint CellPoint(int x, int y) { return {x * 8 + 3, y * 8 + 3}; }

    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(form->picTileMap, button, keys, CellPoint(x, y));
    }
    void moveTo(int x, int y, Qt::MouseButtons held)
    {
        // QTest::mouseMove takes no buttons, so the event is built by hand to carry those held.
        // Each call sends a single move, with no positions between the last point and this one.
        QMouseEvent move(QEvent::MouseMove, CellPoint(x, y), form->picTileMap->mapToGlobal(QPointF(CellPoint(x, y))),
                         Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(form->picTileMap, &move);
    }
    void release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(form->picTileMap, button, {}, CellPoint(x, y));
    }
    void click(int x, int y, Qt::KeyboardModifiers keys = {})
    {
        press(x, y, Qt::LeftButton, keys);
        release(x, y);
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        // The move is sent even when both points are the same cell, so a drag from a cell to
        // itself selects or picks just that cell.
        press(from.x(), from.y(), button);
        moveTo(to.x(), to.y(), button);
        release(to.x(), to.y(), button);
    }
    // Tiles (x0, y0) to (x1, y1) of the tile set dragged over.
    void dragOnTileSet(QPoint from, QPoint to)
    {
        QTest::mousePress(form->picTileSet, Qt::LeftButton, {}, CellPoint(from.x(), from.y()));
        QMouseEvent move(QEvent::MouseMove, CellPoint(to.x(), to.y()),
                         form->picTileSet->mapToGlobal(QPointF(CellPoint(to.x(), to.y()))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->picTileSet, &move);
        QTest::mouseRelease(form->picTileSet, Qt::LeftButton, {}, CellPoint(to.x(), to.y()));
    }
    // Keys go to the window itself, whichever box has the focus, and so reach the shortcuts of its
    // menu items.
    void key(QKeySequence sequence) { QTest::keySequence(form.get(), sequence); }
    std::uint16_t At(int x, int y) const { return form->Map().entryAt({x, y}); }
    // Types the map's size into its boxes and leaves them.
    void typeSize(int width, int height)
    {
        for (const auto& [box, value] : {std::pair{form->txtTMW, width}, std::pair{form->txtTMH, height}}) {
            // Selecting the old number and deleting it first keeps the new digits from being added
            // to it.
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QString::number(value));
        }
        // The height box took the focus from the width box; this takes it from the height box, so
        // both have been left when the helper returns.
        form->cmdShiftTM[0]->setFocus();
    }
    // Every cell's entry its own number (tile k % 1024, palette k % 16).
    void numberTheMap()
    {
        std::vector<std::uint8_t> bytes;
        for (int k = 0; k < 600; ++k) {
            // Cell (x, y) is k = y * 30 + x, so (1, 1) is 31 and holds tile 31, palette 15, or
            // 0xF01F. With 600 cells and 1024 tile numbers no two entries are alike, and a block
            // taken from the wrong place always shows.
            const auto entry = static_cast<std::uint16_t>((k % 1024) | ((k % 16) << 12));
            bytes.push_back(static_cast<std::uint8_t>(entry & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
        }
        SetMap(30, 20, bytes);
    }
    QString undoText() const { return form->mnuUndo->text(); }
    // The part is the label's object name, not its text, and has to match a label in the status
    // bar.
    QString status(const char* part) const { return form->staMain->findChild<QLabel*>(part)->text(); }
};

TEST_F(MapToolsTest, ToolItemsAreOneAtATimeWithTheirKeysAndOnTheToolBar)
{
    struct Item {
        QAction* action;
        const char* text;
        const char* key;
        MapEditor::ToolKind kind;
    };
    // Pencil comes last on purpose: the check after the loop that Select is unchecked needs
    // another tool chosen after it.
    for (const Item& item : {Item{form->mnuToolSelect, "&Rectangle Select", "R", MapEditor::ToolKind::Select},
                             Item{form->mnuToolFill, "&Fill", "F", MapEditor::ToolKind::Fill},
                             Item{form->mnuToolPencil, "&Pencil", "B", MapEditor::ToolKind::Pencil}}) {
        EXPECT_EQ(item.action->text(), QLatin1String(item.text));
        EXPECT_EQ(item.action->shortcut().toString(), QLatin1String(item.key));
        EXPECT_TRUE(form->tbrTools->actions().contains(item.action));
        key(item.action->shortcut());
        EXPECT_EQ(form->Editor->toolKind(), item.kind);
        EXPECT_TRUE(item.action->isChecked());
    }
    EXPECT_FALSE(form->mnuToolSelect->isChecked());
    EXPECT_EQ(form->mnuCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(form->mnuPaste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(form->mnuDelete->shortcut(), QKeySequence(Qt::Key_Delete));
    // Ctrl+X belongs to Exit in this window, so Cut is checked on Shift+Delete.
    EXPECT_EQ(form->mnuCut->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_EQ(form->mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(form->mnuPaintWhat->title(), QStringLiteral("Paint &Attributes"));
    EXPECT_TRUE(form->mnuPaintAll->isChecked());
}

TEST_F(MapToolsTest, AFastDragPaintsTheWholeLineAsOnePaintStep)
{
    SelectBrush(7, 2);
    press(1, 1);
    // One move jumps 8 columns and 4 rows, so the cells between can only come from the line the
    // editor draws itself.
    moveTo(9, 5, Qt::LeftButton);
    release(9, 5);
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            painted += At(x, y) == Entry(7, 2);
    // The line has one cell for each column from 1 to 9, which makes 9, with (5, 3) at its middle.
    // Counting over the whole map also catches cells painted beside the line.
    EXPECT_EQ(painted, 9);
    EXPECT_EQ(At(5, 3), Entry(7, 2));
    EXPECT_EQ(Cell(5, 3), Tile(7));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Paint"));
    form->mnuUndo->trigger();
    // 30 x 20 entries of two bytes are 1200 bytes, all 0 before the stroke.
    EXPECT_EQ(form->Map().bytes(), std::vector<std::uint8_t>(1200, 0));
}

// A drag along row 17 out past the right edge, up outside the map and back
// in along row 12 paints the cells of both rows it crossed, and nothing
// between where it left and where it came back.
TEST_F(MapToolsTest, ADragThatLeavesTheMapAndComesBackPaintsOnlyTheCellsItCrossed)
{
    SelectBrush(7, 2);
    press(20, 17);
    // Columns end at 29, so the second move leaves the map, the third runs wholly outside it at
    // column 34 and the fourth comes back in. The cells up to the edge have to be painted by moves
    // whose end or start is outside.
    for (const QPoint to : {QPoint(26, 17), QPoint(34, 17), QPoint(34, 12), QPoint(18, 12)})
        moveTo(to.x(), to.y(), Qt::LeftButton);
    release(18, 12);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // That is 10 cells in row 17 and 12 in row 12; rows 13 to 16 must stay untouched, even
            // in the last column.
            const bool crossed = (y == 17 && x >= 20) || (y == 12 && x >= 18);
            EXPECT_EQ(At(x, y) == Entry(7, 2), crossed) << x << ", " << y;
        }
    EXPECT_EQ(Cell(29, 12), Tile(7)) << "cells painted from outside the map are drawn";
    EXPECT_EQ(Cell(18, 12), Tile(7));
    form->mnuUndo->trigger();
    EXPECT_EQ(form->Map().bytes(), std::vector<std::uint8_t>(1200, 0)) << "one stroke, one step";
}

TEST_F(MapToolsTest, ATileSetDragMakesABlockBrushThatStampsAndFlipsAsAWhole)
{
    form->cmbPal->setCurrentIndex(3);
    dragOnTileSet({2, 1}, {4, 2});  // tiles 34-36 over 66-68
    ASSERT_TRUE(form->Editor->hasBlockBrush());
    click(10, 10);
    EXPECT_EQ(At(10, 10), Entry(34, 3));
    // The block is 3 x 2 with its top left corner on the clicked cell, so (12, 11) is its last
    // column and row: tile 2 * 32 + 4 = 68. Its palette is the one chosen in the box.
    EXPECT_EQ(At(12, 11), Entry(68, 3));
    EXPECT_EQ(Cell(11, 11), Tile(67));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Stamp"));

    key(QKeySequence(Qt::Key_X));
    click(0, 0);
    // Flipping the block reverses the order of its columns and also flips each entry. Tile 36 from
    // the right end therefore comes first, mirrored, and 66 ends the second row.
    EXPECT_EQ(At(0, 0), Entry(36, 3, true));
    EXPECT_EQ(At(2, 1), Entry(66, 3, true));
    EXPECT_EQ(Cell(0, 0), Tile(36).mirrored(true, false));
}

TEST_F(MapToolsTest, ARightDragTakesTheEntriesUnderItAsTheBrush)
{
    SetMap(30, 20, [] {
        std::vector<std::uint8_t> bytes(1200);
        for (int k = 0; k < 600; ++k) {
            // The flips vary along with tile and palette, so a brush that loses any field of the
            // entry differs. Cell (3, 2) is k = 63: tile 63, palette 15, flipped horizontally, or
            // 0xF43F.
            const std::vector<std::uint8_t> entry = EntryBytes(k % 1024, k % 16, k % 3 == 0, k % 5 == 0);
            bytes[2 * k] = entry[0];
            bytes[2 * k + 1] = entry[1];
        }
        return bytes;
    }());
    // Copied before the drag as the expected brush: columns 3 to 6 and rows 2 to 4.
    const Brush block = form->Map().copy({3, 2, 4, 3});
    // The drag runs from the lower right corner to the upper left, so the editor has to put the
    // corners in order to get the same 4 x 3 block.
    drag({6, 4}, {3, 2}, Qt::RightButton);
    EXPECT_EQ(form->Editor->brush(), block);
    click(20, 15);
    EXPECT_EQ(form->Map().copy({20, 15, 4, 3}), block);
}

TEST_F(MapToolsTest, FillStaysInTheSelectionAndShiftReplacesEverywhere)
{
    SelectBrush(5);
    key(QKeySequence(Qt::Key_R));
    drag({2, 2}, {5, 4});
    EXPECT_EQ(status("lblStatusSelection"), QStringLiteral("Selection 4 x 3"));
    key(QKeySequence(Qt::Key_F));
    click(3, 3);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Fill"));
    EXPECT_EQ(At(5, 4), Entry(5));
    // Cell (6, 4) is just right of the selection and held the same 0 as the filled cells, so only
    // the selection's border can have stopped the fill.
    EXPECT_EQ(At(6, 4), 0);
    EXPECT_EQ(At(1, 1), 0);

    SelectBrush(6);
    // Both (0, 0) and (29, 19) lie outside the selection and hold 0. With Shift the entries equal
    // to the clicked one are replaced across the map, while (3, 3) holds tile 5 by now and stays.
    click(0, 0, Qt::ShiftModifier);
    EXPECT_EQ(At(29, 19), Entry(6));
    EXPECT_EQ(At(3, 3), Entry(5));
    form->mnuUndo->trigger();
    EXPECT_EQ(At(29, 19), 0);
}

TEST_F(MapToolsTest, CopyAndPasteCarryBlocksBetweenTwoWindows)
{
    SelectBrush(9, 4, false, true);
    click(1, 1);
    SelectBrush(10, 5, true, false);
    click(2, 1);
    key(QKeySequence(Qt::Key_R));
    drag({1, 1}, {2, 2});
    key(QKeySequence::Copy);
    // One line of text for each row, four hex digits for each entry: tile 9, palette 4 with the
    // vertical flip is 0x4000 + 0x800 + 9 = 4809. The selection's second row was never painted and
    // gives zeros.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4809 540A\n0000 0000\n"));

    // The second window has a map of its own, so the clipboard is the only way for the block to
    // get there.
    frmMain other;
    other.show();
    OpenTileSet(other, dialogs, tileSets.bmp(256, 256));
    // The menu item is triggered directly because the key helper sends to the first window.
    other.mnuPaste->trigger();
    const QPoint at(10 * 8 + 3, 7 * 8 + 3);
    QTest::mouseMove(other.picTileMap, at);
    // Paste only puts the block in hand; until the click, cell (10, 7) must still look like the
    // untouched cell (0, 0).
    EXPECT_EQ(other.picTileMap->image().copy(80, 56, 8, 8), other.picTileMap->image().copy(0, 0, 8, 8))
        << "the preview under the pointer is no part of the picture";
    QTest::mouseClick(other.picTileMap, Qt::LeftButton, {}, at);
    EXPECT_EQ(other.Map().entryAt({10, 7}), Entry(9, 4, false, true));
    EXPECT_EQ(other.Map().entryAt({11, 7}), Entry(10, 5, true, false));
    EXPECT_EQ(other.mnuUndo->text(), QStringLiteral("&Undo Paste"));
}

TEST_F(MapToolsTest, APasteIsCutAtTheMapsEdge)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("0001 0002 0003\n0004 0005 0006\n"));
    key(QKeySequence::Paste);
    click(28, 19);
    // From (28, 19) only two columns and one row are left, so 0001 and 0002 land and the other
    // four entries are dropped. They must neither wrap to another row nor make the map grow.
    EXPECT_EQ(At(28, 19), 1);
    EXPECT_EQ(At(29, 19), 2);
    EXPECT_EQ(form->Map().bytes().size(), 1200u);
}

TEST_F(MapToolsTest, APasteOfOtherTextChangesNothingAndSaysSo)
{
    SelectBrush(3);
    QGuiApplication::clipboard()->setText(QStringLiteral("Hello, world"));
    key(QKeySequence::Paste);
    // A refused paste leaves the single brush in place, which the click below confirms by painting
    // tile 3. The refusal is told in the status bar, without a dialog.
    EXPECT_FALSE(form->Editor->hasBlockBrush());
    EXPECT_EQ(form->staMain->currentMessage(), QStringLiteral("The clipboard holds no block of map entries to paste."));
    EXPECT_TRUE(dialogs.messages().empty());
    click(0, 0);
    EXPECT_EQ(At(0, 0), Entry(3));
}

TEST_F(MapToolsTest, PastedTilesTheTileSetLacksBringTheQuestion)
{
    for (const int answer : {AnswerNo, AnswerYes}) {
        // 2FFF is tile 1023 with palette 2 and both flips: the tile number is the low ten bits
        // only.
        QGuiApplication::clipboard()->setText(QStringLiteral("0005 2FFF\n"));  // tile 1023 of 1024 is fine
        LoadTileSet(64, 64);                                                     // now 64 tiles
        dialogs.queueAnswer(answer);
        key(QKeySequence::Paste);
        // Exactly one message in each round, as LoadTileSet clears the records of the round
        // before.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
        EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(form->Editor->hasBlockBrush(), answer == AnswerYes);
        click(0, 0);
        // Yes keeps tile 5, which is among the 64, and puts 0 in place of the entry with tile
        // 1023. After No there is no block in hand, and both cells read 0.
        EXPECT_EQ(At(0, 0), answer == AnswerYes ? 5 : 0);
        EXPECT_EQ(At(1, 0), 0);
    }
}

TEST_F(MapToolsTest, DeleteAndCutEmptyTheSelectionAsTheirOwnSteps)
{
    SelectBrush(12, 7);
    press(0, 0);
    moveTo(5, 0, Qt::LeftButton);
    release(5, 0);
    key(QKeySequence(Qt::Key_R));
    drag({1, 0}, {2, 0});
    key(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Delete"));
    EXPECT_EQ(At(1, 0), 0);
    // Cell (3, 0) was painted but lies just outside the selection of columns 1 and 2.
    EXPECT_EQ(At(3, 0), Entry(12, 7));
    drag({3, 0}, {3, 0});
    key(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Cut"));
    EXPECT_EQ(At(3, 0), 0);
    // Palette 7 and tile 12 make 0x700C; Cut copies the entry before it empties the cell.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("700C\n"));
    // Two undos, one for the cut and one for the delete, bring back all six painted cells. Had the
    // two been joined in one step, the second undo would take back the paint as well.
    form->mnuUndo->trigger();
    form->mnuUndo->trigger();
    EXPECT_EQ(form->Map().copy({0, 0, 6, 1}), Brush(6, 1, std::vector<std::uint16_t>(6, Entry(12, 7))));
    key(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(form->Editor->selection());
    EXPECT_FALSE(form->mnuDelete->isEnabled());
}

TEST_F(MapToolsTest, PaintingOnlyPalettesOrFlipsKeepsTheOtherBits)
{
    SelectBrush(20, 1, true, false);
    click(4, 4);
    // The second brush differs from the painted entry in tile, palette and both flips, so a field
    // taken over by mistake shows.
    SelectBrush(30, 9, false, true);
    form->mnuPaintPalette->trigger();
    click(4, 4);
    // Only the top four bits change: 0x1414 becomes 0x9414.
    EXPECT_EQ(At(4, 4), Entry(20, 9, true, false));
    form->mnuPaintFlips->trigger();
    click(4, 4);
    // The flips are replaced, not added to the old ones: 0x9414 becomes 0x9814, with the
    // horizontal flip gone.
    EXPECT_EQ(At(4, 4), Entry(20, 9, false, true));
    EXPECT_EQ(Cell(4, 4), Tile(20).mirrored(false, true));
}

TEST_F(MapToolsTest, FlipKeysToggleTheBoxesOfASingleBrushAndDoNothingIn8Bpp)
{
    key(QKeySequence(Qt::Key_X));
    EXPECT_TRUE(form->chkFlipH->isChecked());
    key(QKeySequence(Qt::Key_Y));
    EXPECT_TRUE(form->chkFlipV->isChecked());
    SwitchTo8Bpp();
    EXPECT_FALSE(form->mnuFlipBrushH->isEnabled());
    EXPECT_FALSE(form->mnuPaintWhat->menuAction()->isEnabled());
    // Called directly because the disabled menu item would stop the key before it got to the
    // editor.
    form->Editor->flipBrush(true);
    EXPECT_FALSE(form->chkFlipH->isChecked());
}

TEST_F(MapToolsTest, TheStatusBarTellsTheCellItsEntryTheZoomAndTheHint)
{
    SelectBrush(0x1A3, 8, false, true);
    click(12, 7);
    // A plain move with no button held puts the pointer on the painted cell, so the labels report
    // what lies there.
    QTest::mouseMove(form->picTileMap, CellPoint(12, 7));
    EXPECT_EQ(status("lblStatusCell"), QStringLiteral("X 12, Y 7"));
    EXPECT_EQ(status("lblStatusEntry"), QStringLiteral("Tile 419 (0x1A3), Pal 8, Flip V"));
    EXPECT_EQ(status("lblStatusZoom"), QStringLiteral("100%"));
    EXPECT_EQ(status("lblStatusHint"), QStringLiteral("Left: paint, right: pick"));
    form->mnuZoomIn->trigger();
    EXPECT_EQ(status("lblStatusZoom"), QStringLiteral("200%"));
    // The title writes row 7 as 07, unlike the status label, and zooming leaves the cell it names
    // unchanged.
    EXPECT_EQ(form->frmTileMap->title(), QStringLiteral("TileMap [X = 12 | Y = 07]"));
}

// Each tool edit is one step of its name; undo gives the map back and redo
// the edit.
TEST_F(MapToolsTest, EveryToolStepUndoesAndRedoes)
{
    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    // The names are the words expected after Undo in the menu. Each edit has to change the map
    // from where the previous round left it, since redo ends every round with that round's edit in
    // place.
    const Step steps[] = {
        {"Paint", [this] { click(3, 3); }},
        {"Stamp", [this] { dragOnTileSet({0, 0}, {1, 1}); click(3, 3); }},
        {"Fill", [this] { key(QKeySequence(Qt::Key_F)); click(3, 3); }},
        {"Paste",
         [this] {
             QGuiApplication::clipboard()->setText(QStringLiteral("0007 0008\n"));
             key(QKeySequence::Paste);
             click(3, 3);
         }},
        {"Delete", [this] { key(QKeySequence::SelectAll); key(QKeySequence(Qt::Key_Delete)); }},
        {"Cut",
         [this] {
             key(QKeySequence::SelectAll);
             key(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
         }},
    };
    for (const Step& step : steps) {
        SelectBrush(40, 3);
        // This click keeps at least one cell filled. The Delete round ends with an empty map, and
        // without the click Cut would have nothing to change.
        click(0, 0);
        // The Fill round leaves its own tool chosen, so the Pencil is put back before the map's
        // state is recorded.
        key(QKeySequence(Qt::Key_B));
        const std::vector<std::uint8_t> before = form->Map().bytes();
        step.edit();
        const std::vector<std::uint8_t> after = form->Map().bytes();
        ASSERT_NE(after, before) << step.name;
        EXPECT_EQ(undoText(), QStringLiteral("&Undo ") + QLatin1String(step.name));
        form->mnuUndo->trigger();
        EXPECT_EQ(form->Map().bytes(), before) << step.name;
        form->mnuRedo->trigger();
        EXPECT_EQ(form->Map().bytes(), after) << step.name;
        // Delete and Cut select the whole map; Escape drops that selection so it can't limit the
        // next round.
        key(QKeySequence(Qt::Key_Escape));
    }
}

TEST_F(MapToolsTest, TileUsesOutlineTheBrushsCellsAndDimUnusedTiles)
{
    SelectBrush(40);
    click(5, 2);
    // A grab takes in whatever is drawn over the picture, so the pointer is taken off the map
    // first to leave only the outlines.
    form->Editor->mouseLeft();
    form->mnuShowTileUses->trigger();
    const QImage map = form->picTileMap->grab().toImage();
    // QImage counts images of different formats as unequal, so the bare picture is converted to
    // the grab's format before comparing.
    const QImage picture = form->picTileMap->image().convertToFormat(map.format());
    // Cell (5, 2) holds the brush's tile 40. Pixel (43, 16) is on its top edge and differs from
    // the picture, while (43, 19) inside it doesn't.
    EXPECT_NE(map.pixel(5 * 8 + 3, 2 * 8), picture.pixel(5 * 8 + 3, 2 * 8)) << "the outline's top edge";
    EXPECT_EQ(map.pixel(5 * 8 + 3, 2 * 8 + 3), picture.pixel(5 * 8 + 3, 2 * 8 + 3));
    EXPECT_EQ(map.copy(80, 80, 8, 8), picture.copy(80, 80, 8, 8)) << "cells of other tiles are not outlined";

    const QImage tiles = form->picTileSet->grab().toImage();
    const QImage own = form->picTileSet->image().convertToFormat(tiles.format());
    EXPECT_EQ(tiles.copy(8 * 8, 8, 8, 8), own.copy(8 * 8, 8, 8, 8)) << "tile 40 is used";
    EXPECT_EQ(tiles.copy(0, 0, 8, 8), own.copy(0, 0, 8, 8)) << "tile 0 is used";
    // The map holds only tile 40 and tile 0, so tile 1 counts as unused and is drawn differently.
    EXPECT_NE(tiles.copy(8, 0, 8, 8), own.copy(8, 0, 8, 8)) << "tile 1 is dimmed";
    form->mnuShowTileUses->trigger();
    EXPECT_EQ(form->picTileSet->grab().toImage().copy(8, 0, 8, 8), own.copy(8, 0, 8, 8));
}

TEST_F(MapToolsTest, OpeningAMapLeavesTheBrushAsTheUserSetIt)
{
    std::vector<std::uint8_t> bytes(1200);
    // Entries are stored low byte first, so this high byte makes the last entry 0x5C00. If loading
    // carried an entry over into the boxes, palette 5 and the checked flips would show below.
    bytes[1199] = 0x5c;  // the last entry: palette 5, both flips
    SelectBrush(4, 2);
    OpenMap(WriteFile("last.raw", bytes));
    EXPECT_EQ(form->cmbPal->currentIndex(), 2);
    EXPECT_FALSE(form->chkFlipH->isChecked());
    click(0, 0);
    EXPECT_EQ(At(0, 0), Entry(4, 2));
}

// One resize of a 30 x 20 map with cells selected. The corners are both included in the selection,
// and onMap is empty when none of its cells remains.
struct CutSelectionCase {
    const char* name;
    QPoint from, to;                  // the cells dragged over
    QSize size;                       // typed afterwards
    std::optional<CellRect> onMap;    // what is left of the selection
};

// In the case cut on both sides, columns 15 to 24 and rows 5 to 12 meet a size of 20 x 10. Columns
// 15 to 19 and rows 5 to 9 remain, which is 5 x 5 from (15, 5).
const CutSelectionCase kCutSelections[] = {
    {"one cell left outside", {25, 15}, {25, 15}, {20, 10}, std::nullopt},
    {"a block left outside to the right", {22, 2}, {29, 6}, {20, 20}, std::nullopt},
    {"a block left outside below", {3, 12}, {9, 19}, {30, 12}, std::nullopt},
    {"a block cut on both sides", {15, 5}, {24, 12}, {20, 10}, CellRect{15, 5, 5, 5}},
    {"a block cut below only", {0, 8}, {3, 11}, {30, 10}, CellRect{0, 8, 4, 2}},
    {"a block left whole", {1, 1}, {4, 2}, {12, 9}, CellRect{1, 1, 4, 2}},
};

// A resize keeps only the selection's part on the map: Copy, Cut and
// Delete work on that part, and with none left there is no selection, the
// three are disabled and the clipboard keeps what it held.
TEST_F(MapToolsTest, AResizeThatCutsTheSelectionKeepsOnlyItsPartOnTheMap)
{
    for (const CutSelectionCase& c : kCutSelections) {
        SCOPED_TRACE(c.name);
        // Each case changes the size, so the map goes back to 30 x 20 and is numbered anew before
        // the next selection.
        ResizeTileMap(*form, 30, 20, true);
        numberTheMap();
        key(QKeySequence(Qt::Key_R));
        drag(c.from, c.to);
        typeSize(c.size.width(), c.size.height());
        ASSERT_EQ(form->Map().width(), c.size.width());
        ASSERT_EQ(form->Map().height(), c.size.height());
        EXPECT_EQ(form->Editor->selection(), c.onMap);
        EXPECT_EQ(form->mnuCopy->isEnabled(), c.onMap.has_value());
        EXPECT_EQ(form->mnuCut->isEnabled(), c.onMap.has_value());
        EXPECT_EQ(form->mnuDelete->isEnabled(), c.onMap.has_value());
        // A text that is no block of entries, so a Copy or Cut that writes anything is noticed.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        const std::vector<std::uint8_t> before = form->Map().bytes();
        // The count of undo steps also catches a command that changes no bytes but still records a
        // step.
        const int steps = form->History->Stack().count();
        if (!c.onMap) {
            EXPECT_EQ(status("lblStatusSelection"), QString());
            EXPECT_EQ(form->staMain->currentMessage(),
                      QStringLiteral("The selection lay outside the TileMap's new size; nothing is selected."));
            for (const QKeySequence& sequence : {QKeySequence(QKeySequence::Copy), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                                                 QKeySequence(Qt::Key_Delete)})
                key(sequence);
            // Nor do the commands themselves, whatever calls them.
            form->Editor->copySelection();
            form->Editor->cutSelection();
            form->Editor->deleteSelection();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
            EXPECT_EQ(form->Map().bytes(), before);
            EXPECT_EQ(form->History->Stack().count(), steps);
            continue;
        }
        EXPECT_EQ(status("lblStatusSelection"),
                  QStringLiteral("Selection %1 x %2").arg(c.onMap->width).arg(c.onMap->height));
        // Taken before the cut empties these cells; it is the expected text for Copy and Cut and
        // the expected block for the paste.
        const Brush part = form->Map().copy(*c.onMap);
        key(QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(BrushToText(part, true)));
        key(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(BrushToText(part, true)));
        for (int y = 0; y < form->Map().height(); ++y)
            for (int x = 0; x < form->Map().width(); ++x)
                EXPECT_EQ(At(x, y), c.onMap->contains({x, y}) ? 0 : form->Map().entryAt({x, y}));
        // Undoing the cut puts the entries back, so that Delete has something to empty again.
        form->mnuUndo->trigger();
        EXPECT_EQ(form->Map().bytes(), before);
        key(QKeySequence(Qt::Key_Delete));
        EXPECT_EQ(form->Map().copy(*c.onMap), Brush(c.onMap->width, c.onMap->height,
                                                  std::vector<std::uint16_t>(c.onMap->width * c.onMap->height, 0)));
        // Delete doesn't touch the clipboard, so this pastes what Cut put there.
        key(QKeySequence::Paste);
        click(0, 0);
        EXPECT_EQ(form->Map().copy({0, 0, c.onMap->width, c.onMap->height}), part) << "the paste puts down the part";
        key(QKeySequence(Qt::Key_Escape));
    }
}

// What a user met: a cell selected, the map made smaller, then Copy
// and Paste; the next click paints the user's own brush, not tile 0.
TEST_F(MapToolsTest, CopyOfASelectionTheResizeRemovedLeavesThePasteAndTheBrushAlone)
{
    SelectBrush(12, 7);
    key(QKeySequence(Qt::Key_R));
    drag({25, 15}, {25, 15});
    typeSize(20, 10);
    // Emptied before Copy, so the paste finds a block only if Copy wrongly wrote one for the lost
    // cell: (25, 15) is outside 20 x 10.
    QGuiApplication::clipboard()->clear();
    key(QKeySequence::Copy);
    key(QKeySequence::Paste);
    EXPECT_EQ(form->staMain->currentMessage(), QStringLiteral("The clipboard holds no block of map entries to paste."));
    EXPECT_FALSE(form->Editor->hasBlockBrush());
    // Select is still the active tool, and a click with it would paint nothing.
    key(QKeySequence(Qt::Key_B));
    click(3, 3);
    EXPECT_EQ(At(3, 3), Entry(12, 7));
}

// A shift moves the entries under a selection it leaves whole: Copy takes
// what lies there after the shift.
TEST_F(MapToolsTest, AfterAShiftCopyTakesTheEntriesNowUnderTheSelection)
{
    numberTheMap();
    key(QKeySequence(Qt::Key_R));
    drag({1, 1}, {3, 2});
    // These three columns start one to the left of the selection. A shift to the right by one
    // brings them under it: cell (0, 1) with tile 30, palette 14 moves to (1, 1). They are copied
    // beforehand because the shift changes the map.
    const Brush leftOfIt = form->Map().copy({0, 1, 3, 2});
    QTest::mouseClick(form->cmdShiftTM[2], Qt::LeftButton);  // right
    // The selection keeps its place on the map and doesn't travel with the entries.
    EXPECT_EQ(form->Editor->selection(), (CellRect{1, 1, 3, 2}));
    key(QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(BrushToText(leftOfIt, true)));
}

}  // namespace
}  // namespace quil
