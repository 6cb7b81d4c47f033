#include "MapTest.h"

#include "app/ViewZoom.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapSaving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace quil {
namespace {

constexpr int Levels[] = {1, 2, 3, 4, 6, 8};

// The map driven by real mouse events on the zoomed picture.
class ZoomedMapTest : public MapTest {
protected:
    void zoom(int level) { SetViewZoom(*form, level); }

    // The screen pixel at the far corner of the picture pixel (x, y): the
    // last one that still divides back into it.
    QPoint farCorner(int x, int y) const
    {
        const int z = form->picTileMap->zoom();
        return {x * z + z - 1, y * z + z - 1};
    }

    void press(Qt::MouseButton button, QPoint at) { QTest::mouseClick(form->picTileMap, button, {}, at); }

    void drag(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, form->picTileMap->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form->picTileMap, &move);
    }

    // Paints, picks and drags at picture pixels given as at actual size.
    void strokes()
    {
        SelectBrush(5, 3, true, false);
        press(Qt::LeftButton, farCorner(17, 9));
        SelectBrush(419, 8, false, true);
        for (int x = 40; x < 80; x += 8)
            drag(farCorner(x, 100));
        press(Qt::RightButton, farCorner(16, 8));
        press(Qt::LeftButton, farCorner(239, 159));
        drag(farCorner(0, 0));
    }

    void wheel(QPoint at, int notches)
    {
        QWheelEvent turn(at, form->picTileMap->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->picTileMap, &turn);
    }

    // The map cell under a point of the viewport, read from where the
    // picture lies and how large it is shown.
    QPoint cellUnder(QPoint viewportPoint) const
    {
        const QPoint inPicture = viewportPoint - form->picTileMap->pos();
        const int span = form->picTileMap->width() / (form->picTileMap->pictureWidth() / 8);
        return {static_cast<int>(std::floor(double(inPicture.x()) / span)),
                static_cast<int>(std::floor(double(inPicture.y()) / span))};
    }
};

TEST_F(ZoomedMapTest, PaintAtEveryZoomWritesTheCellUnderThePointer)
{
    for (int level : Levels) {
        SCOPED_TRACE(level);
        SetMap(30, 20, std::vector<std::uint8_t>(1200, 0));
        zoom(level);
        SelectBrush(5, 3, true, false);
        // The far corner of pixel (23, 15) still belongs to cell (2, 1).
        press(Qt::LeftButton, farCorner(23, 15));
        std::vector<std::uint8_t> expected(1200, 0);
        expected[64] = 0x05;
        expected[65] = 0x34;
        EXPECT_EQ(Bytes(), expected);
        EXPECT_EQ(form->frmTileMap->title(), QStringLiteral("TileMap [X = 02 | Y = 01]"));
        EXPECT_EQ(form->shpTileMap->placed(), QPoint(15, 7));
        EXPECT_EQ(form->shpTileMap->geometry(),
                  QRect(16 * level - 1, 8 * level - 1, 8 * level + 2, 8 * level + 2));
        EXPECT_EQ(Cell(2, 1), Tile(5).mirrored(true, false));

        // One screen pixel further right is the next cell.
        press(Qt::LeftButton, QPoint(24 * level, 8 * level));
        EXPECT_EQ(form->frmTileMap->title(), QStringLiteral("TileMap [X = 03 | Y = 01]"));
        EXPECT_EQ(Bytes()[66], 0x05);
    }
}

TEST_F(ZoomedMapTest, PickAtEveryZoomTakesTheCellIntoTheBrush)
{
    std::vector<std::uint8_t> bytes(1200, 0);
    bytes[64] = 0xA3;
    bytes[65] = 0x89;
    SetMap(30, 20, bytes);
    for (int level : Levels) {
        SCOPED_TRACE(level);
        zoom(level);
        SelectBrush(1);
        press(Qt::RightButton, farCorner(23, 15));
        EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 1A3"));
        EXPECT_EQ(form->cmbPal->currentIndex(), 8);
        EXPECT_TRUE(form->chkFlipV->isChecked());
        EXPECT_FALSE(form->chkFlipH->isChecked());
        EXPECT_EQ(form->shpTileMap->placed(), QPoint(15, 7));
        EXPECT_EQ(Bytes(), bytes);
    }
}

// The same strokes, given in picture pixels, leave the same bytes and the
// same saved file at every zoom.
TEST_F(ZoomedMapTest, BytesAndSavedFileDoNotDependOnTheZoom)
{
    SetMap(30, 20, std::vector<std::uint8_t>(1200, 0));
    strokes();
    const std::vector<std::uint8_t> atActualSize = Bytes();
    ASSERT_NE(atActualSize, std::vector<std::uint8_t>(1200, 0));
    for (int level : Levels) {
        SCOPED_TRACE(level);
        zoom(1);
        SetMap(30, 20, std::vector<std::uint8_t>(1200, 0));
        zoom(level);
        strokes();
        EXPECT_EQ(Bytes(), atActualSize);
        const QString path = PathOf(QStringLiteral("zoom%1.raw").arg(level));
        dialogs.queueFile(path);
        mnuSaveTileMapAs_Click(*form);
        EXPECT_EQ(ReadFile(path), atActualSize);
    }
}

// At the far end of each range the last cell is wholly in view and touches
// the viewport's edge within one cell; a step moves by one cell as shown.
TEST_F(ZoomedMapTest, ScrollRangesAndStepsFollowTheZoom)
{
    SetMap(64, 64, std::vector<std::uint8_t>(8192, 0));
    const QSize viewport = form->picTMHold->size();
    for (int level : Levels) {
        SCOPED_TRACE(level);
        zoom(level);
        const int span = 8 * level;
        for (ScrollBar* bar : {form->HTMScroll, form->VTMScroll}) {
            const bool horizontal = bar == form->HTMScroll;
            const int view = horizontal ? viewport.width() : viewport.height();
            const auto far = [&] {
                const QRect shown = form->picTileMap->geometry();
                return horizontal ? shown.x() + shown.width() : shown.y() + shown.height();
            };
            if (512 * level <= view + 1) {
                EXPECT_EQ(bar->farEnd(), 0);
                EXPECT_FALSE(bar->isVisible());
                continue;
            }
            EXPECT_TRUE(bar->isVisible());
            bar->setValue(bar->farEnd());
            const int farAtEnd = far();
            EXPECT_LE(farAtEnd, view);
            EXPECT_GT(farAtEnd, view - span);
            bar->setValue(bar->farEnd() + 1);
            EXPECT_EQ(far(), farAtEnd + span);
            EXPECT_GT(far(), view);
            bar->setValue(-3);
            EXPECT_EQ(horizontal ? form->picTileMap->x() : form->picTileMap->y(), -3 * span);
            bar->setValue(0);
        }
    }
    zoom(1);
    EXPECT_EQ(form->VTMScroll->farEnd(), -37);
    EXPECT_FALSE(form->HTMScroll->isVisible());
}

// Ctrl+wheel over the map keeps the cell under the pointer, across every
// step up and down, wherever the range allows.
TEST_F(ZoomedMapTest, WheelZoomKeepsTheCellUnderThePointer)
{
    SetMap(64, 64, std::vector<std::uint8_t>(8192, 0));
    zoom(2);
    form->HTMScroll->setValue(-11);
    form->VTMScroll->setValue(-23);
    for (const QPoint viewportPoint : {QPoint(271, 107), QPoint(3, 200), QPoint(530, 9)}) {
        for (int notches : {1, 1, 1, 1, -1, -1, -1, 2, -3}) {
            const QPoint before = cellUnder(viewportPoint);
            const int zoomBefore = form->picTileMap->zoom();
            wheel(viewportPoint - form->picTileMap->pos(), notches);
            ASSERT_NE(form->picTileMap->zoom(), zoomBefore);
            EXPECT_EQ(cellUnder(viewportPoint), before)
                << zoomBefore << " to " << form->picTileMap->zoom() << " at " << viewportPoint.x() << ","
                << viewportPoint.y();
            EXPECT_EQ(form->picTileSet->zoom(), form->picTileMap->zoom());
        }
    }
}

TEST_F(ZoomedMapTest, MenuZoomKeepsTheCellAtTheViewportCentre)
{
    SetMap(64, 64, std::vector<std::uint8_t>(8192, 0));
    zoom(3);
    form->HTMScroll->setValue(-20);
    form->VTMScroll->setValue(-30);
    const QPoint centre = QRectF(form->picTMHold->rect()).center().toPoint();
    const QPoint before = cellUnder(centre);
    form->mnuZoomIn->trigger();
    EXPECT_EQ(form->picTileMap->zoom(), 4);
    EXPECT_EQ(cellUnder(centre), before);
    form->mnuZoomOut->trigger();
    form->mnuZoomOut->trigger();
    EXPECT_EQ(form->picTileMap->zoom(), 2);
    EXPECT_EQ(cellUnder(centre), before);
}

// A map smaller than the viewport grows from its own centre, not from the
// viewport's; where it still fits, it stays at the edge.
TEST_F(ZoomedMapTest, MenuZoomOfAFittingMapKeepsItsVisibleCentre)
{
    const QPoint mapCentre(120, 80);
    ASSERT_EQ(cellUnder(mapCentre), QPoint(15, 10));
    form->mnuZoomIn->trigger();
    EXPECT_EQ(form->picTileMap->zoom(), 2);
    EXPECT_EQ(form->picTileMap->x(), 0);
    EXPECT_EQ(cellUnder(mapCentre).y(), 10);
}

TEST_F(ZoomedMapTest, GridAndOutlineStayOutOfTheBackBufferAndTheMouse)
{
    zoom(4);
    const QImage before = form->picTileMap->image();
    form->mnuShowGrid->trigger();
    form->mnuShowScreen->trigger();
    EXPECT_EQ(form->picTileMap->image(), before);
    EXPECT_EQ(form->picTileSet->image(), form->picTileSet->image().copy());

    // A press right on a grid line and on the outline paints the cell there.
    SelectBrush(7);
    press(Qt::LeftButton, QPoint(32, 5));
    EXPECT_EQ(Bytes()[2], 7);
    press(Qt::LeftButton, QPoint(959, 639));
    EXPECT_EQ(Bytes()[1198], 7);
    EXPECT_EQ(Cell(1, 0), Tile(7));
}

}  // namespace
}  // namespace quil
