/*
 * Exercises zoom, grid and screen items, the settings that outlive a window, and the way a larger
 * window shares its room between the two viewports. Settings are tested by replacing the window:
 * the old one goes away, a new one is built, and its state is compared with what was left. The
 * layout test works from frame positions taken at the starting size, so its expected values are
 * those positions plus the growth.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/SetEditorEnabled.h"
#include "app/SettingsKeys.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QTest>

namespace quil {
namespace {

class ViewMenuTest : public FormTest {
protected:
    int zoom() const { return form->picTileMap->zoom(); }

    // Sends the key to the window itself, not to a child, after splitting the combination into key
    // and modifiers for QTest.
    void key(QKeyCombination combination)
    {
        QTest::keyClick(form.get(), combination.key(), combination.keyboardModifiers());
    }

    // A new window, as at the next start, reading what this one stored.
    void restart()
    {
        form->hide();
        // Emptied before the new window is built. Assigning straight over it would construct the
        // new window while the old one still existed, and it could read settings that were not yet
        // written.
        form.reset();
        form = std::make_unique<frmMain>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    TileSetFixtures files;
};

TEST_F(ViewMenuTest, ZoomItemsStepThroughTheLevelsAndStopAtTheEnds)
{
    EXPECT_EQ(zoom(), 1);
    EXPECT_FALSE(form->mnuZoomOut->isEnabled());
    // The levels leave out 5 and 7, so one step out from 8 gives 6. The tile set follows the map's
    // zoom, while picBig and picSelected stay at 1.
    for (int level : {2, 3, 4, 6, 8}) {
        form->mnuZoomIn->trigger();
        EXPECT_EQ(zoom(), level);
        EXPECT_EQ(form->picTileSet->zoom(), level);
        EXPECT_EQ(form->picBig->zoom(), 1);
        EXPECT_EQ(form->picSelected->zoom(), 1);
    }
    EXPECT_FALSE(form->mnuZoomIn->isEnabled());
    EXPECT_TRUE(form->mnuZoomOut->isEnabled());
    form->mnuZoomOut->trigger();
    EXPECT_EQ(zoom(), 6);
    form->mnuZoomReset->trigger();
    EXPECT_EQ(zoom(), 1);
    EXPECT_FALSE(form->mnuZoomOut->isEnabled());
}

TEST_F(ViewMenuTest, KeysZoomAndToggleTheGrid)
{
    // Qt matches shortcuts against the active window, so the keys would have no effect without
    // this.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The presses build on each other: 1 to 2, 3, back to 2, again 3, then reset to 1. Both the
    // equal and the plus key zoom in.
    const struct {
        QKeyCombination keys;
        int zoom;
    } presses[] = {
        {Qt::CTRL | Qt::Key_Equal, 2}, {Qt::CTRL | Qt::Key_Plus, 3}, {Qt::CTRL | Qt::Key_Minus, 2},
        {Qt::CTRL | Qt::Key_Equal, 3}, {Qt::CTRL | Qt::Key_0, 1},
    };
    for (const auto& press : presses) {
        key(press.keys);
        EXPECT_EQ(zoom(), press.zoom) << QKeySequence(press.keys).toString().toStdString();
    }
    key(Qt::CTRL | Qt::Key_G);
    EXPECT_TRUE(form->mnuShowGrid->isChecked());
    key(Qt::CTRL | Qt::Key_G);
    EXPECT_FALSE(form->mnuShowGrid->isChecked());
}

// They are usable with or without a tile set, and the editor's switch
// leaves them alone.
TEST_F(ViewMenuTest, ItemsStayUsableWhateverTheEditorState)
{
    // One step in, to level 2: at level 1 ZoomOut would be off because of the zoom and not because
    // of the editor.
    form->mnuZoomIn->trigger();
    for (bool enabled : {true, false}) {
        SetEditorEnabled(*form, enabled);
        for (QAction* item : {form->mnuView->menuAction(), form->mnuZoomIn, form->mnuZoomOut, form->mnuZoomReset,
                              form->mnuShowGrid, form->mnuShowScreen}) {
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        }
    }
}

TEST_F(ViewMenuTest, SettingsAreRestoredInAFreshWindow)
{
    // Three steps lead from 1 over 2 and 3 to 4. The map picture is then 960 x 640, four times 240
    // x 160.
    form->mnuZoomIn->trigger();
    form->mnuZoomIn->trigger();
    form->mnuZoomIn->trigger();
    form->mnuShowGrid->trigger();
    form->mnuShowScreen->trigger();
    form->resize(form->width() + 123, form->height() + 77);
    const QSize grown = form->size();
    restart();

    EXPECT_EQ(zoom(), 4);
    EXPECT_EQ(form->picTileSet->zoom(), 4);
    EXPECT_EQ(form->picTileMap->size(), QSize(960, 640));
    EXPECT_TRUE(form->mnuShowGrid->isChecked());
    EXPECT_TRUE(form->mnuShowScreen->isChecked());
    EXPECT_TRUE(form->mnuZoomIn->isEnabled());
    EXPECT_TRUE(form->mnuZoomOut->isEnabled());
    EXPECT_EQ(form->size(), grown);

    // Two settings change and the screen item is left alone; it must come back still checked after
    // the second restart.
    form->mnuShowGrid->trigger();
    form->mnuZoomReset->trigger();
    restart();
    EXPECT_EQ(zoom(), 1);
    EXPECT_FALSE(form->mnuShowGrid->isChecked());
    EXPECT_TRUE(form->mnuShowScreen->isChecked());
}

// Ending the program hides the window at once, before a move or resize has
// settled: the last geometry is written then.
TEST_F(ViewMenuTest, GeometryIsWrittenWhenTheWindowGoesAway)
{
    form->resize(form->width() + 40, form->height() + 30);
    const QSize grown = form->size();
    // No events are processed between the resize and this line, so a write waiting for a timer
    // would not have happened yet.
    form.reset();
    form = std::make_unique<frmMain>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->size(), grown);
}

TEST_F(ViewMenuTest, UnreadableSettingsGiveTheDefaults)
{
    // 5 falls between the levels 4 and 6, 0 and -3 lie below the lowest, and the text is no
    // number. The result is level 1 each time, not the nearest level.
    for (const QVariant& badZoom : {QVariant(5), QVariant(0), QVariant(-3), QVariant(QStringLiteral("big"))}) {
        SCOPED_TRACE(badZoom.toString().toStdString());
        {
            QSettings stored;
            stored.setValue(settings::Zoom, badZoom);
            stored.setValue(settings::WindowGeometry, QByteArray("not a geometry"));
        }
        form.reset();
        form = std::make_unique<frmMain>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_EQ(zoom(), 1);
        EXPECT_EQ(form->size(), form->minimumSize());
    }
}

// Extra width goes to the map; extra height to the tile set viewport as far
// as its picture needs (up to half of it), the rest to the map.
TEST_F(ViewMenuTest, AGrownWindowGivesTheRoomToTheViewports)
{
    const QRect tileSetFrame = form->frmTileSet->geometry();
    const QRect mapFrame = form->frmTileMap->geometry();
    const QRect blockFrame = form->frmBlockInfo->geometry();
    form->resize(form->size() + QSize(200, 150));

    EXPECT_EQ(form->frmTileSet->geometry(), tileSetFrame);  // its 128 x 128 picture fits already
    EXPECT_EQ(form->picTSHold->size(), QSize(240, 169));
    // The tile set frame needs nothing, so the map takes all the growth: its viewport goes from
    // 544 to 744 wide and from 216 to 366 high.
    EXPECT_EQ(form->frmTileMap->geometry(), mapFrame.adjusted(0, 0, 200, 150));
    EXPECT_EQ(form->picTMHold->size(), QSize(744, 366));
    EXPECT_EQ(form->frmBlockInfo->geometry(), blockFrame);
    // QRect::right() is the last column inside the rectangle, so adding 2 leaves one free pixel
    // before the scroll bar. The same holds for bottom() below.
    EXPECT_EQ(form->VTMScroll->geometry().left(), form->picTMHold->geometry().right() + 2);
    EXPECT_EQ(form->HTMScroll->geometry().top(), form->picTMHold->geometry().bottom() + 2);
    EXPECT_EQ(form->HTMScroll->width(), 744);

    OpenTileSet(*form, dialogs, files.bmp(256, 256));
    form->mnuZoomIn->trigger();  // the tile set is now 512 high: it needs 343 more
    // The need of 343 exceeds half of the 150 extra pixels, so the tile set gets 75 and the map
    // keeps the other 75.
    EXPECT_EQ(form->picTSHold->size(), QSize(240, 169 + 75));
    EXPECT_EQ(form->frmTileSet->geometry(), tileSetFrame.adjusted(0, 0, 0, 75));
    // The top edge moves down by 75 and the bottom edge by 150, so the frame is 75 higher than at
    // the start.
    EXPECT_EQ(form->frmTileMap->geometry(), mapFrame.adjusted(0, 75, 200, 150));
    EXPECT_EQ(form->picTMHold->size(), QSize(744, 216 + 75));
    EXPECT_EQ(form->VTSScroll->height(), 169 + 75);
    // The ranges fit the grown viewports: a 60 x 40 map view fits 744 wide.
    EXPECT_FALSE(form->HTMScroll->isVisible());
    // The map is 320 high at zoom 2, 29 more than the viewport; rounded up to steps of 16 that is
    // 2, so the far end is -2. The tile set lacks 268, which gives 16 whole steps plus one, so
    // -17. Far ends are negative.
    EXPECT_EQ(form->VTMScroll->farEnd(), -((320 - 291 + 15) / 16));
    EXPECT_EQ(form->VTSScroll->farEnd(), -((512 - 244) / 16 + 1));

    // Without extra height there is nothing to share, so the tile set viewport shrinks back
    // although its picture is still 512 high.
    form->resize(form->minimumSize());
    EXPECT_EQ(form->frmTileMap->geometry(), mapFrame);
    EXPECT_EQ(form->picTSHold->size(), QSize(240, 169));
}

TEST_F(ViewMenuTest, WindowCanBeMaximised)
{
    form->showMaximized();
    // Gives the window system time to deliver the new size before it is read.
    QTest::qWait(50);
    EXPECT_TRUE(form->isMaximized());
    EXPECT_GE(form->width(), form->minimumWidth());
    // The viewport is 544 wide when the central widget is 584, and all width beyond that goes to
    // it: at 1000 wide it would be 960.
    EXPECT_EQ(form->picTMHold->width(), 544 + form->centralWidget()->width() - 584);
}

}  // namespace
}  // namespace quil
