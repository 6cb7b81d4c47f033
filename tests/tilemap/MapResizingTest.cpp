/*
 * Drives the controls that change the tile map's size and checks the picture size, the map bytes
 * and single drawn cells after each change. A test sets up a map, fires a button, menu action or
 * typed size, and compares the result with sizes worked out by hand: a cell is 8 pixels wide and
 * high, and an entry takes two bytes in 4BPP. The parameterised suites run one body over the
 * limits and over the presets. The typed sizes take effect when a box loses the focus, so those
 * tests need an active window and real key and mouse events.
 */
#include "MapTest.h"

#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapPresets.h"
#include "tilemap/MapResizing.h"
#include "tilemap/SizeEntry.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace quil {
namespace {

// Every entry of a 30 x 20 map is distinct: entry k is tile k.
std::vector<std::uint8_t> NumberedMap()
{
    // Entries are stored row by row, so tile k lies at column k % 30 and row k / 30. Tile 599 is
    // therefore the bottom right cell, (29, 19), and the 600 entries make 1200 bytes.
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < 600; ++k) {
        const std::vector<std::uint8_t> entry = EntryBytes(k);
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

TEST_F(MapTest, OneColumnMoreAddsAZeroEntryToEveryRow)
{
    SetMap(30, 20, NumberedMap());
    form->cmdWMore->click();
    EXPECT_EQ(form->picTileMap->size(), QSize(248, 160));
    // 31 columns by 20 rows by 2 bytes.
    ASSERT_EQ(Bytes().size(), 1240u);
    for (int row = 0; row < 20; ++row) {
        // A row is now 31 entries long, so the new cell of row 1 is entry 61 and entry 60 holds
        // what was entry 59. None of the old last-column tiles has a low byte of zero, so a zero
        // put in the wrong column would be noticed.
        EXPECT_EQ(Bytes()[2 * (row * 31 + 30)], 0);
        EXPECT_EQ(Bytes()[2 * (row * 31 + 29)], EntryBytes(row * 30 + 29)[0]);
    }
    EXPECT_EQ(Cell(29, 19), Tile(599));
    EXPECT_EQ(Cell(30, 19), Tile(0));
    EXPECT_EQ(form->frmSize->title(), QStringLiteral("TileMap (31, 20)"));
}

TEST_F(MapTest, OneRowLessDropsTheLastRow)
{
    SetMap(30, 20, NumberedMap());
    form->mnuHLess->trigger();
    EXPECT_EQ(form->picTileMap->size(), QSize(240, 152));
    std::vector<std::uint8_t> expected = NumberedMap();
    // Rows lie one after another, so dropping the last one only cuts 30 entries of two bytes off
    // the end, which leaves 1140 bytes.
    expected.resize(1200 - 60);
    EXPECT_EQ(Bytes(), expected);
}

// The object name of a button or menu action, and the map size in cells at which it has to do
// nothing.
struct LimitCase {
    const char* command;
    QSize start;
};

class SizeLimitTest : public MapTest, public ::testing::WithParamInterface<LimitCase> {};

// At 8 cells "-" and at 64 cells "+" do nothing, from the buttons and the menu.
TEST_P(SizeLimitTest, CommandAtItsLimitDoesNothing)
{
    const LimitCase c = GetParam();
    ResizeTileMap(*form, c.start.width(), c.start.height(), true);
    const std::vector<std::uint8_t> before = Bytes();
    // The lookup gives null when no push button has this name, and the name is then taken as that
    // of a menu action.
    if (auto* button = child<QPushButton>(QString::fromLatin1(c.command)))
        button->click();
    else
        action(QString::fromLatin1(c.command))->trigger();
    EXPECT_EQ(form->picTileMap->size(), c.start * 8);
    EXPECT_EQ(Bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SizeLimitTest,
    ::testing::Values(LimitCase{"cmdWLess", QSize(8, 20)}, LimitCase{"mnuWLess", QSize(8, 20)},
                      LimitCase{"cmdHLess", QSize(30, 8)}, LimitCase{"mnuHLess", QSize(30, 8)},
                      LimitCase{"cmdWMore", QSize(64, 20)}, LimitCase{"mnuWMore", QSize(64, 20)},
                      LimitCase{"cmdHMore", QSize(30, 64)}, LimitCase{"mnuHMore", QSize(30, 64)}));

TEST_F(MapTest, EachSizeCommandStepsOneCell)
{
    // The steps build on each other: each expected size includes the changes before it, so the
    // order matters. They begin at 30 x 20, reach 32 x 22 and end at 30 x 20 again.
    const std::pair<const char*, QSize> steps[] = {
        {"cmdWMore", QSize(31, 20)}, {"mnuWMore", QSize(32, 20)}, {"cmdHMore", QSize(32, 21)},
        {"mnuHMore", QSize(32, 22)}, {"cmdWLess", QSize(31, 22)}, {"mnuWLess", QSize(30, 22)},
        {"cmdHLess", QSize(30, 21)}, {"mnuHLess", QSize(30, 20)},
    };
    for (const auto& [command, size] : steps) {
        if (auto* button = child<QPushButton>(QString::fromLatin1(command)))
            button->click();
        else
            action(QString::fromLatin1(command))->trigger();
        EXPECT_EQ(form->picTileMap->size(), size * 8) << command;
        EXPECT_EQ(Bytes().size(), static_cast<std::size_t>(2 * size.width() * size.height())) << command;
    }
}

TEST_F(MapTest, EnterSizeShowsTheBoxesInPlaceOfTheButtons)
{
    // The menu item is a toggle. The first trigger shows the boxes filled with the current size,
    // the second brings the buttons back.
    form->mnuEnterSize->trigger();
    EXPECT_TRUE(form->mnuEnterSize->isChecked());
    EXPECT_TRUE(form->picEnterSize->isVisible());
    EXPECT_TRUE(form->txtTMW->isVisible());
    EXPECT_TRUE(form->picChangeSize->isVisibleTo(form.get()));
    EXPECT_EQ(form->txtTMW->text(), QStringLiteral("30"));
    EXPECT_EQ(form->txtTMH->text(), QStringLiteral("20"));

    form->mnuEnterSize->trigger();
    EXPECT_FALSE(form->mnuEnterSize->isChecked());
    EXPECT_FALSE(form->picEnterSize->isVisible());
    EXPECT_TRUE(form->cmdWMore->isVisible());
}

// Qt gives the keyboard focus only within the active window, so the set-up waits for activation
// before it opens the size boxes.
class SizeEntryTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->mnuEnterSize->trigger();
    }

    // Sends real key events after emptying the box, so its filtering of keys runs as it does for a
    // user. With empty keys the box simply stays empty.
    void Type(TextBox* box, const QString& keys)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }
    // Moves the focus elsewhere, so the box gets its loss of focus.
    void Leave() { form->cmdShiftTM[0]->setFocus(); }
};

TEST_F(SizeEntryTest, TypingAboveTheLargestSizeShows64)
{
    // The first 9 is accepted as it is; the second would make 99, which is cut to 64 while the box
    // still has the focus.
    Type(form->txtTMW, QStringLiteral("99"));
    EXPECT_EQ(form->txtTMW->text(), QStringLiteral("64"));
}

TEST_F(SizeEntryTest, OnlyDigitsCanBeTyped)
{
    // The 4 stays although it is below 8, since the lower limit is applied only on leaving the
    // box.
    Type(form->txtTMW, QStringLiteral("a4-x"));
    EXPECT_EQ(form->txtTMW->text(), QStringLiteral("4"));
}

TEST_F(SizeEntryTest, LeavingABoxFloorsItAt8AndAppliesBothBoxes)
{
    for (const QString& typed : {QStringLiteral("5"), QString()}) {
        // Each round starts from 20 rows again, otherwise the second one would already find 8 rows
        // and prove nothing.
        ResizeTileMap(*form, 30, 20, true);
        Type(form->txtTMH, typed);
        Leave();
        EXPECT_EQ(form->txtTMH->text(), QStringLiteral("8"));
        EXPECT_EQ(form->picTileMap->size(), QSize(240, 64)) << typed.toStdString();
    }
}

// The ten columns come first, then the ten rows; the old map stays top left.
TEST_F(SizeEntryTest, EnteringALargerSizeKeepsTheMapTopLeft)
{
    SetMap(30, 20, NumberedMap());
    Type(form->txtTMW, QStringLiteral("40"));
    // Typing here takes the focus from the width box, so the width of 40 is applied before the
    // height is entered.
    Type(form->txtTMH, QStringLiteral("30"));
    Leave();
    EXPECT_EQ(form->picTileMap->size(), QSize(320, 240));
    ASSERT_EQ(Bytes().size(), 2400u);
    EXPECT_EQ(Cell(29, 19), Tile(599));
    // Cell (29, 19) is entry 19 * 40 + 29 = 789 in the wider map. Tile 599 is 0x257, so it needs
    // both bytes, and both are checked.
    EXPECT_EQ(Bytes()[2 * (19 * 40 + 29)], EntryBytes(599)[0]);
    EXPECT_EQ(Bytes()[2 * (19 * 40 + 29) + 1], EntryBytes(599)[1]);
    EXPECT_EQ(Bytes()[2 * (19 * 40 + 30)], 0);
    EXPECT_EQ(Bytes()[2 * (29 * 40 + 39)], 0);
}

TEST_F(SizeEntryTest, LeavingABoxAtTheCurrentSizeChangesNothing)
{
    picTileMap_MouseDown(*form, 1, 0, 0, 0);
    // The picture is compared pixel for pixel, so any cell drawn differently after the focus has
    // left would show.
    const QImage before = form->picTileMap->image();
    form->txtTMW->setFocus();
    Leave();
    EXPECT_EQ(form->picTileMap->image(), before);
    EXPECT_EQ(form->picTileMap->size(), QSize(240, 160));
}

// A click on a button or on the map takes the focus from the box, which
// applies the typed size before the click does its own work.
TEST_F(SizeEntryTest, ClickingElsewhereAppliesTheTypedSizeFirst)
{
    Type(form->txtTMW, QStringLiteral("40"));
    // QTest::mouseClick goes through Qt's event delivery, so it moves the focus as a user's click
    // does; calling the mouse handler directly would not.
    QTest::mouseClick(form->cmdShiftTM[0], Qt::LeftButton);
    EXPECT_EQ(form->picTileMap->width(), 320);

    Type(form->txtTMH, QStringLiteral("24"));
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(form->picTileMap->height(), 192);
}

// The parameter is both the index into kMapPresets and the number in the menu action's name.
class PresetTest : public MapTest, public ::testing::WithParamInterface<int> {};

// Every preset gives its size and an empty map, without a question, even
// when the map has that size already.
TEST_P(PresetTest, GivesItsSizeAndClearsTheMap)
{
    const MapPreset& preset = kMapPresets[GetParam()];
    ResizeTileMap(*form, preset.width, preset.height, true);
    SelectBrush(50);
    picTileMap_MouseDown(*form, 1, 0, 0, 0);
    ResizeTileMap(*form, 40, 40, true);
    // The first round comes from 40 x 40, the second from the preset's own size. Painting tile 50
    // before each one makes the map non-empty, so that the clearing can be seen.
    for (int round = 0; round < 2; ++round) {
        picTileMap_MouseDown(*form, 1, 0, 0, 0);
        action(QStringLiteral("mnuPreset(%1)").arg(GetParam()))->trigger();
        EXPECT_EQ(form->picTileMap->size(), QSize(preset.width * 8, preset.height * 8));
        EXPECT_EQ(Bytes(), std::vector<std::uint8_t>(2 * preset.width * preset.height));
        EXPECT_EQ(Cell(0, 0), Tile(0));
        EXPECT_FALSE(form->State.SkipClearConfirm);
        EXPECT_TRUE(dialogs.messages().empty());
    }
    // The caption is passed with its length, so the comparison does not rely on a terminating
    // zero.
    EXPECT_EQ(action(QStringLiteral("mnuPreset(%1)").arg(GetParam()))->text(), QString::fromUtf8(preset.caption.data(), preset.caption.size()));
}

// The upper end of Range is excluded, so the indexes are 0 to 5.
INSTANTIATE_TEST_SUITE_P(AllPresets, PresetTest, ::testing::Range(0, 6));

TEST_F(MapTest, RsWorldMapIn8BppIs2048Bytes)
{
    // 128 x 128 pixels hold 16 x 16 = 256 tiles, as many as a one-byte entry can tell apart.
    LoadTileSet(128, 128);
    SwitchTo8Bpp();
    mnuPreset_Click(*form, 2);
    // An 8BPP entry is one byte, so 2048 bytes stand for 2048 cells; in 4BPP the same map takes
    // twice that.
    EXPECT_EQ(Bytes(), std::vector<std::uint8_t>(2048));
    EXPECT_FALSE(form->Is4BPP());
}

}  // namespace
}  // namespace quil
