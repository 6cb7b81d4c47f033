/*
 * Checks that edits to the tile map can be undone and redone exactly, and that the form's changed
 * flag follows the history. The tests drive a real form through clicks, keys, menu items and
 * emitted signals, with scripted answers for its dialogs. The usual path is to take a snapshot,
 * run a step, take another, then undo and redo and compare with the matching snapshot. The fixture
 * starts with a 30 x 20 pattern map, a brush that differs from it and an empty history, so the
 * step counts in the tests begin at zero. Answers and file names have to be queued before the
 * action that asks for them.
 */
#include "MapTest.h"

#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "tilemap/MapHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace quil {
namespace {

// Everything a step restores.
struct MapView {
    std::vector<std::uint8_t> bytes;
    // Compared besides the bytes because a file shorter than the map leaves old pixels in the
    // remaining cells, which the bytes alone don't describe.
    QImage picture;
    QString widthBox;
    QString heightBox;
    QString sizeCaption;
    int horizontalEnd;
    int verticalEnd;
    bool horizontalShown;
    bool verticalShown;
};

// What no step touches.
struct Brush {
    QString label;
    int palette;
    bool flipH;
    bool flipV;
    QString paletteBits;
    QString flipBits;
    QString tileBits;
    // Holds just the top left 8 x 8 pixels of the selected tile's picture, cut out in
    // CurrentBrush.
    QImage preview;

    bool operator==(const Brush&) const = default;
};

// A map in which every cell differs from its neighbours, with flips and
// palettes, and (unless it is to be opened) one byte after its last entry.
std::vector<std::uint8_t> PatternMap(int width, int height, int tileCount, bool byteAfterMap = true)
{
    // For tileCount 1024, cell 0 gets tile 5, palette 0 and both flips, and cell 1 gets tile 42,
    // palette 1 and no flip. A 30 x 20 map gives 1200 bytes, or 1201 with the extra one.
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < width * height; ++k) {
        const std::vector<std::uint8_t> entry = EntryBytes((k * 37 + 5) % tileCount, k % 16, k % 3 == 0, k % 5 == 0);
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    if (byteAfterMap)
        bytes.push_back(0x5A);
    return bytes;
}

// The accessors are public because the steps in kSteps are plain functions outside the class and
// couldn't reach the protected form and dialogs.
class MapUndoTest : public MapTest {
public:
    frmMain& Form() { return *form; }
    ScriptedDialogs& Dialogs() { return dialogs; }
    QString File(const QString& name, const std::vector<std::uint8_t>& bytes) { return WriteFile(name, bytes); }

protected:
    void SetUp() override
    {
        MapTest::SetUp();
        form->activateWindow();
        // Focus changes and menu shortcuts work only in the active window, so the tests that send
        // keys depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        SetMap(30, 20, PatternMap(30, 20, 1024));
        // Tile 77 with palette 6 differs from the entries the painting tests click. Cell 0, for
        // example, holds tile 5 with palette 0, so a click there really changes the map.
        SelectBrush(77, 6, true, false);
    }

    MapView View() const
    {
        // The values fill MapView by position. Keep them in the order of its fields, since two
        // swapped bools or ints would still compile.
        return {form->State.TileMapBytes(),
                form->picTileMap->image(),
                form->txtTMW->text(),
                form->txtTMH->text(),
                form->frmSize->title(),
                form->HTMScroll->farEnd(),
                form->VTMScroll->farEnd(),
                form->HTMScroll->isVisible(),
                form->VTMScroll->isVisible()};
    }

    Brush CurrentBrush() const
    {
        const EditorState& state = form->State;
        return {form->lblTileNr->text(), form->cmbPal->currentIndex(), form->chkFlipH->isChecked(),
                form->chkFlipV->isChecked(), state.BrushPaletteBits, state.BrushFlipBits, state.BrushTileBits,
                form->picSelected->image().copy(0, 0, 8, 8)};
    }

    QUndoStack& Stack() { return form->History->Stack(); }

    static void ExpectView(const MapView& actual, const MapView& expected)
    {
        // These are EXPECT checks, so one run reports each difference. The pictures go through
        // EXPECT_TRUE, which leaves the failure text to the size check and the message.
        EXPECT_EQ(actual.bytes, expected.bytes);
        EXPECT_EQ(actual.picture.size(), expected.picture.size());
        EXPECT_TRUE(actual.picture == expected.picture) << "the drawn picture";
        EXPECT_EQ(actual.widthBox, expected.widthBox);
        EXPECT_EQ(actual.heightBox, expected.heightBox);
        EXPECT_EQ(actual.sizeCaption, expected.sizeCaption);
        EXPECT_EQ(actual.horizontalEnd, expected.horizontalEnd);
        EXPECT_EQ(actual.verticalEnd, expected.verticalEnd);
        EXPECT_EQ(actual.horizontalShown, expected.horizontalShown);
        EXPECT_EQ(actual.verticalShown, expected.verticalShown);
    }

    // A click on the map, as the window system delivers it.
    void Click(int x, int y)
    {
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(x, y));
    }
};

struct StepCase {
    const char* name;
    // The text expected after "&Undo " and "&Redo " in the menu items once the step is done.
    const char* step;
    // A plain function pointer, so the lambdas in kSteps must not capture anything.
    void (*run)(MapUndoTest&);
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

void TypeWidth(MapUndoTest& test, const QString& width)
{
    frmMain& form = test.Form();
    form.mnuEnterSize->trigger();
    form.txtTMW->setFocus();
    form.txtTMW->selectAll();
    QTest::keyClick(form.txtTMW, Qt::Key_Backspace);
    QTest::keyClicks(form.txtTMW, width);
    // The focus leaves the box as the last act of typing. Backspace, 6 and 4 arrive as separate
    // keys, yet the caller expects exactly one step from all of them.
    form.cmdShiftTM[0]->setFocus();
}

// Unsaved edits are let go at the question before the open.
void Open(MapUndoTest& test, const std::vector<std::uint8_t>& bytes)
{
    // The answer is queued only when the map has changes, so that none is left over for a later,
    // unrelated question.
    if (test.Form().History->IsChanged())
        test.Dialogs().queueAnswer(AnswerNo);
    test.Dialogs().queueFile(test.File(QStringLiteral("map.raw"), bytes));
    test.Form().mnuOpenTileMap->trigger();
}

// Each entry must change the map's bytes and leave exactly one step on the stack, because the test
// asserts both. The name becomes part of the test name, so it has to be unique and made of
// letters, digits or underscores.
const StepCase kSteps[] = {
    {"PaintClick", "Paint",
     [](MapUndoTest& t) { QTest::mouseClick(t.Form().picTileMap, Qt::LeftButton, {}, QPoint(100, 50)); }},
    {"PaintDrag", "Paint",
     [](MapUndoTest& t) {
         PictureArea* map = t.Form().picTileMap;
         QTest::mousePress(map, Qt::LeftButton, {}, QPoint(20, 20));
         // Cells are 8 pixels wide. The press hits cell (2, 2), and the moves at x = 28, 36, 44,
         // 52 and 60 have y = 23 to 27, which gives cell (3, 2) and then (4, 3) to (7, 3).
         for (int x = 28; x <= 60; x += 8)
             QTest::mouseMove(map, QPoint(x, 20 + x / 8));
         QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(60, 27));
     }},
    {"ResizeByButton", "Resize", [](MapUndoTest& t) { QTest::mouseClick(t.Form().cmdWMore, Qt::LeftButton); }},
    {"ResizeByMenu", "Resize", [](MapUndoTest& t) { t.Form().mnuHLess->trigger(); }},
    {"ResizeTyped", "Resize", [](MapUndoTest& t) { TypeWidth(t, QStringLiteral("64")); }},
    {"Preset", "Preset Size", [](MapUndoTest& t) { t.Form().mnuPreset[2]->trigger(); }},
    {"ShiftByButton", "Shift", [](MapUndoTest& t) { QTest::mouseClick(t.Form().cmdShiftTM[2], Qt::LeftButton); }},
    {"ShiftByMenu", "Shift", [](MapUndoTest& t) { t.Form().mnuShift[0]->trigger(); }},
    {"ChangeAllPalettes", "Change All Palettes", [](MapUndoTest& t) { t.Form().mnuChangePal[9]->trigger(); }},
    {"OpenGuessed", "Open TileMap", [](MapUndoTest& t) { Open(t, PatternMap(64, 32, 1024, false)); }},
    // 200 entries on the 30 x 20 map: the cells after them keep the old
    // map's pixels, which no redraw could give back.
    {"OpenShort", "Open TileMap",
     [](MapUndoTest& t) { Open(t, PatternMap(20, 10, 1000, false)); }},
};

class MapUndoStepTest : public MapUndoTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MapUndoStepTest, UndoAndRedoRestoreTheMapAndLeaveTheBrush)
{
    const StepCase& c = GetParam();
    const MapView before = View();
    c.run(*this);
    const MapView after = View();
    // Taken after the step has run, so just the undo and the redo are held to leaving the brush
    // alone.
    const Brush brush = CurrentBrush();
    // Without a real change, the comparison after the undo would pass even if undo did nothing.
    ASSERT_NE(after.bytes, before.bytes);
    ASSERT_EQ(Stack().count(), 1);
    EXPECT_EQ(form->mnuUndo->text(), QStringLiteral("&Undo ") + QLatin1String(c.step));
    EXPECT_TRUE(form->mnuUndo->isEnabled());
    EXPECT_FALSE(form->mnuRedo->isEnabled());
    EXPECT_EQ(form->mnuRedo->text(), QStringLiteral("&Redo"));

    form->mnuUndo->trigger();
    {
        SCOPED_TRACE("undone");
        ExpectView(View(), before);
    }
    EXPECT_TRUE(CurrentBrush() == brush) << "the brush is no part of a step";
    EXPECT_FALSE(form->mnuUndo->isEnabled());
    EXPECT_EQ(form->mnuRedo->text(), QStringLiteral("&Redo ") + QLatin1String(c.step));

    form->mnuRedo->trigger();
    {
        SCOPED_TRACE("redone");
        ExpectView(View(), after);
    }
    EXPECT_TRUE(CurrentBrush() == brush);
    EXPECT_TRUE(dialogs.messages().size() <= 1u) << "no question while undoing";
}

// The last argument names the instances after their case, such as PaintClick, instead of numbering
// them.
INSTANTIATE_TEST_SUITE_P(Steps, MapUndoStepTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// The keys of the menu items work on the map when no text box has the focus.
TEST_F(MapUndoTest, TheShortcutsUndoAndRedo)
{
    const MapView before = View();
    Click(3, 3);
    const MapView after = View();
    form->picTileMap->setFocus();

    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    ExpectView(View(), before);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    ExpectView(View(), after);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is tried as a second redo key. The undo just before gives it something to redo.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectView(View(), after);
}

TEST_F(MapUndoTest, ADragIsOneStepAndEveryPressANewOne)
{
    const std::vector<std::uint8_t> start = Bytes();
    QTest::mousePress(form->picTileMap, Qt::LeftButton, {}, QPoint(4, 4));
    for (int column = 1; column < 5; ++column)
        QTest::mouseMove(form->picTileMap, QPoint(column * 8 + 4, 4));
    QTest::mouseRelease(form->picTileMap, Qt::LeftButton, {}, QPoint(36, 4));
    const std::vector<std::uint8_t> dragged = Bytes();
    // An entry takes two bytes, low byte first, so cell c starts at byte 2 * c. Tile 77 fits in
    // that low byte, and the palette and flips of the brush don't show in it.
    for (int column = 0; column < 5; ++column)
        ASSERT_EQ(dragged[2 * column], 77) << "cell " << column << " painted";
    Click(100, 100);
    Click(140, 100);
    EXPECT_EQ(Stack().count(), 3);

    // Two undos take back the clicks on cells (12, 12) and (17, 12). The third has to remove all
    // five dragged cells at once.
    form->mnuUndo->trigger();
    form->mnuUndo->trigger();
    EXPECT_EQ(Bytes(), dragged);
    form->mnuUndo->trigger();
    EXPECT_EQ(Bytes(), start);
}

// A click that writes what the cell already holds, and picking, change no
// map and are no step.
TEST_F(MapUndoTest, PickingAndRepaintingTheSameEntryAreNoSteps)
{
    // The right click picks the entry of cell (6, 6) as the brush, so the left click that follows
    // writes the same entry back.
    QTest::mouseClick(form->picTileMap, Qt::RightButton, {}, QPoint(50, 50));
    Click(50, 50);
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(form->mnuUndo->isEnabled());
    EXPECT_FALSE(form->History->IsChanged());
}

// A stroke whose brush changes on the way (a key on a flip box) and which
// paints the cell back as it was is no step.
TEST_F(MapUndoTest, AStrokeThatEndsAsItBeganLeavesNoStep)
{
    const std::vector<std::uint8_t> start = Bytes();
    // The signals are emitted directly so that the brush can change between press and move, within
    // one stroke.
    emit form->picTileMap->mouseDown(LeftButton, 0, 4, 4);
    ASSERT_EQ(Stack().count(), 1);
    // This is the entry PatternMap gives cell 0: tile 5, palette 0, both flips. The move to (5, 5)
    // stays in that cell and writes it back, so the step counted above must disappear again.
    SelectBrush(5, 0, true, true);
    emit form->picTileMap->mouseMove(LeftButton, 0, 5, 5);
    EXPECT_EQ(Bytes(), start);
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(form->History->IsChanged());
}

// After an unguessed open the cells past the file's entries keep old pixels;
// steps on such a map bring them back exactly, in any order of undo and redo.
TEST_F(MapUndoTest, StepsOnAShortMapRestoreItsPicture)
{
    // views[n] is the state after n steps, with views[0] the map from SetUp. The loops below rely
    // on this numbering.
    std::vector<MapView> views{View()};
    Open(*this, PatternMap(20, 10, 900, false));
    views.push_back(View());
    Click(10, 10);
    views.push_back(View());
    QTest::mouseClick(form->cmdHMore, Qt::LeftButton);
    views.push_back(View());
    // 200 bytes are 100 entries, far fewer than the map has cells. The map has changes by now, so
    // Open also queues the answer to the question about them.
    Open(*this, std::vector<std::uint8_t>(200, 0x01));
    views.push_back(View());
    ASSERT_EQ(Stack().count(), 4);

    for (int step = 3; step >= 0; --step) {
        form->mnuUndo->trigger();
        SCOPED_TRACE(testing::Message() << "undone to " << step);
        ExpectView(View(), views[step]);
    }
    // Both opens used the name map.raw with different contents, so redoing the first one can't
    // count on reading that name again.
    for (int step = 1; step <= 4; ++step) {
        form->mnuRedo->trigger();
        SCOPED_TRACE(testing::Message() << "redone to " << step);
        ExpectView(View(), views[step]);
    }
}

// One byte per entry and no range question: the same steps, the same restore.
TEST_F(MapUndoTest, StepsIn8BppRestoreTheMap)
{
    // The tile set and colour mode come first because changing either clears the history. 128 x
    // 128 pixels make 256 tiles, so any byte value names an existing tile.
    LoadTileSet(128, 128);
    SwitchTo8Bpp();
    std::vector<std::uint8_t> bytes(600);
    // The cast wraps at 256: cell 37 gets 259 - 256 = 3. The clicked cell (6, 6) is number 186 and
    // holds 1302 % 256 = 22, which differs from brush 200.
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<std::uint8_t>(k * 7);
    SetMap(30, 20, bytes);
    SelectBrush(200);
    std::vector<MapView> views{View()};
    Click(50, 50);
    views.push_back(View());
    form->mnuWLess->trigger();
    views.push_back(View());
    form->mnuShift[1]->trigger();
    views.push_back(View());
    ASSERT_EQ(Stack().count(), 3);

    for (int step = 2; step >= 0; --step) {
        form->mnuUndo->trigger();
        SCOPED_TRACE(testing::Message() << "undone to " << step);
        ExpectView(View(), views[step]);
    }
    for (int step = 1; step <= 3; ++step) {
        form->mnuRedo->trigger();
        SCOPED_TRACE(testing::Message() << "redone to " << step);
        ExpectView(View(), views[step]);
    }
}

TEST_F(MapUndoTest, OpenWithReplacedTilesIsOneStep)
{
    // 64 x 64 pixels make 64 tiles. The start map stays below that, while the opened file has
    // tiles up to 1023, for example 79 in its third entry, which brings up the question.
    LoadTileSet(64, 64);
    SetMap(30, 20, PatternMap(30, 20, 64));
    const MapView before = View();
    // Queued before Open, which adds an answer of its own only if the map is changed. Nothing was
    // edited since SetMap, so this one meets the question about the tiles.
    dialogs.queueAnswer(AnswerYes);
    Open(*this, PatternMap(32, 32, 1024, false));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MapView after = View();
    ASSERT_EQ(Stack().count(), 1);

    form->mnuUndo->trigger();
    ExpectView(View(), before);
    form->mnuRedo->trigger();
    ExpectView(View(), after);
    EXPECT_EQ(dialogs.messages().size(), 1u) << "redo does not ask again";
}

TEST_F(MapUndoTest, SavingAndOpeningMarkTheMapUnchanged)
{
    EXPECT_FALSE(form->History->IsChanged()) << "a tile set load starts an unchanged map";
    Click(3, 3);
    EXPECT_TRUE(form->History->IsChanged());
    dialogs.queueFile(PathOf(QStringLiteral("saved.raw")));
    form->mnuSaveTileMap->trigger();
    EXPECT_FALSE(form->History->IsChanged());

    form->mnuUndo->trigger();
    EXPECT_TRUE(form->History->IsChanged()) << "an undo after a save";
    form->mnuRedo->trigger();
    EXPECT_FALSE(form->History->IsChanged()) << "back at the saved map";

    Click(30, 3);
    Click(40, 3);
    Open(*this, PatternMap(32, 20, 1024, false));
    EXPECT_FALSE(form->History->IsChanged());
    // Opening moved the unchanged mark to the new map, so going back to the map before it counts
    // as a change.
    form->mnuUndo->trigger();
    EXPECT_TRUE(form->History->IsChanged());
}

// A save that does not happen (cancelled, refused) leaves the map changed.
TEST_F(MapUndoTest, AFailedSaveLeavesTheMapChanged)
{
    Click(3, 3);
    dialogs.queueCancel();
    form->mnuSaveTileMap->trigger();
    EXPECT_TRUE(form->History->IsChanged());

    dialogs.queueFile(PathOf(QStringLiteral("no folder/map.raw")));
    form->mnuSaveTileMap->trigger();
    // Confirms that the save into the missing folder really failed, since otherwise the next check
    // would say nothing about failed saves.
    ASSERT_FALSE(form->State.TileMapSaved);
    EXPECT_TRUE(form->History->IsChanged());
}

TEST_F(MapUndoTest, ANewTileSetOrColourModeClearsTheHistory)
{
    Click(3, 3);
    Click(30, 3);
    LoadTileSet(128, 128);
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(form->mnuUndo->isEnabled());
    EXPECT_FALSE(form->History->IsChanged());

    SelectBrush(9);
    Click(3, 3);
    // The undo leaves a step that can be redone, so the colour mode switch is tested for dropping
    // redo steps as well.
    form->mnuUndo->trigger();
    ASSERT_TRUE(form->mnuRedo->isEnabled());
    SwitchTo8Bpp();
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(form->mnuRedo->isEnabled());
    EXPECT_FALSE(form->History->IsChanged());
}

// A load that fails after the user let the map go starts afresh too: no
// step of the old map can be undone onto an empty tile set.
TEST_F(MapUndoTest, AFailedTileSetLoadClearsTheHistory)
{
    Click(3, 3);
    dialogs.queueAnswer(AnswerNo);
    dialogs.queueFile(tileSets.file(QStringLiteral("broken.bmp"), QByteArray("BM not a picture")));
    form->mnuOpenTileSet->trigger();
    // The empty path shows that the load failed and the old tile set is gone, which is the state
    // in which an undo must not be offered.
    ASSERT_TRUE(form->State.TileSetPath.isEmpty());
    EXPECT_FALSE(form->mnuUndo->isEnabled());
}

TEST_F(MapUndoTest, KeepsAtLeast500Steps)
{
    // 1200 zero bytes fill the 30 x 20 cells with tile 0, so a painted cell is recognised by its
    // 77.
    SetMap(30, 20, std::vector<std::uint8_t>(1200));
    constexpr int Steps = 520;
    for (int k = 0; k < Steps; ++k)
        emit form->picTileMap->mouseDown(LeftButton, 0, (k % 30) * 8, (k / 30) * 8);
    // Each press hits a cell of its own, from (0, 0) to (9, 17) for k = 519. A repeated cell would
    // already hold the brush and add no step.
    ASSERT_EQ(Stack().count(), Steps);
    for (int k = 0; k < 500; ++k) {
        ASSERT_TRUE(form->mnuUndo->isEnabled()) << k;
        form->mnuUndo->trigger();
    }
    // 520 steps less 500 undos leave 20, so cells 0 to 19 still hold 77 and cells 20 to 599 are
    // back at 0.
    for (int k = 0; k < 600; ++k)
        ASSERT_EQ(Bytes()[2 * k], k < Steps - 500 ? 77 : 0) << k;
}

TEST_F(MapUndoTest, UndoAndRedoOfALargeMapAreImmediate)
{
    SetMap(64, 64, PatternMap(64, 64, 1024));
    Click(3, 3);
    constexpr int Runs = 21;
    std::vector<qint64> microseconds;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        (run % 2 == 0 ? form->mnuUndo : form->mnuRedo)->trigger();
        // repaint() draws at once instead of queuing an update, so the drawing falls inside the
        // measured time.
        form->picTileMap->repaint();
        microseconds.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(microseconds.begin(), microseconds.end());
    // With 21 sorted runs the middle one is index 10, so a few slow runs don't decide the result.
    const qint64 median = microseconds[Runs / 2];
    RecordProperty("UndoRedo64x64MedianMicroseconds", static_cast<int>(median));
    std::printf("Undo or redo of a step on a 64 x 64 map: median %lld us over %d runs\n",
                static_cast<long long>(median), Runs);
#ifndef QUIL_SANITIZED
    // The limit is 50 ms. Builds with QUIL_SANITIZED skip this check but still record and print
    // the median.
    EXPECT_LT(median, 50'000);
#endif
}

// Ctrl+Z in a text box undoes its own typing; the map keeps its steps.
TEST_F(MapUndoTest, CtrlZInATextBoxUndoesTheTyping)
{
    Click(3, 3);
    const std::vector<std::uint8_t> painted = Bytes();
    form->mnuEnterSize->trigger();
    form->txtTMW->setFocus();
    form->txtTMW->selectAll();
    // The first key replaces the selected "30" as one edit, so a single Ctrl+Z brings it back. The
    // focus stays in the box, which is why the key goes there and not to the map.
    QTest::keyClicks(form->txtTMW, QStringLiteral("4"));
    ASSERT_EQ(form->txtTMW->text(), QStringLiteral("4"));

    QTest::keyClick(form->txtTMW, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->txtTMW->text(), QStringLiteral("30"));
    EXPECT_EQ(Bytes(), painted);
    // The index counts the steps currently done. An undo of the map would lower it to 0, while
    // count() would stay 1 and hide the mistake.
    EXPECT_EQ(Stack().index(), 1) << "the paint is still done";
}

}  // namespace
}  // namespace quil
