#include "tileset/TileSetTest.h"

#include "app/ViewZoom.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace quil {
namespace {

class ZoomedPickingTest : public TileSetTest {
protected:
    void SetUp() override
    {
        TileSetTest::SetUp();
        open(files.bmp(256, 256));
        ASSERT_EQ(form->State.TileSetPath, files.path("256x256.bmp"));
    }

    void pressAt(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, form->picTileSet->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->picTileSet, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, form->picTileSet->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->picTileSet, &release);
    }
};

struct ZoomedPress {
    int zoom;
    QPointF at;  // screen pixels on the picture
    const char* caption;
    const char* label;
    QPoint outline;
};

// The screen position divided by the zoom is rounded to the even pixel and
// then divided by 8, exactly as a press at actual size.
TEST_F(ZoomedPickingTest, PressAtAnyZoomSelectsAsThePicturePixelSays)
{
    const ZoomedPress cases[] = {
        {2, {15, 0}, "TileSet [X = 01 | Y = 00]", "No. 001", {7, -1}},     // 7.5 rounds up to 8
        {2, {13, 17}, "TileSet [X = 00 | Y = 01]", "No. 020", {-1, 7}},    // 6.5 down, 8.5 down to 8
        {4, {29, 0}, "TileSet [X = 00 | Y = 00]", "No. 000", {-1, -1}},    // 7.25
        {4, {30, 0}, "TileSet [X = 01 | Y = 00]", "No. 001", {7, -1}},     // 7.5
        {4, {62, 0}, "TileSet [X = 02 | Y = 00]", "No. 002", {15, -1}},    // 15.5 to 16
        {3, {22, 0}, "TileSet [X = 00 | Y = 00]", "No. 000", {-1, -1}},    // 7.33
        {3, {23, 0}, "TileSet [X = 01 | Y = 00]", "No. 001", {7, -1}},     // 7.67
        {6, {1530, 1527}, "TileSet [X = 31 | Y = 31]", "No. 3FF", {247, 247}},  // 255, 254.5
        {8, {800, 296}, "TileSet [X = 12 | Y = 04]", "No. 08C", {95, 31}},  // (100, 37)
        {8, {60, 0.4}, "TileSet [X = 01 | Y = 00]", "No. 001", {7, -1}},   // 7.5, 0.05
        {1, {7.5, 0}, "TileSet [X = 01 | Y = 00]", "No. 001", {7, -1}},
    };
    for (const ZoomedPress& c : cases) {
        SCOPED_TRACE(c.zoom);
        SCOPED_TRACE(c.caption);
        SetViewZoom(*form, c.zoom);
        pressAt(QPointF(8 * 9 * c.zoom, 8 * 3 * c.zoom));  // tile 105 first, so every case shows a change
        ASSERT_EQ(form->lblTileNr->text(), QStringLiteral("No. 069"));
        pressAt(c.at);
        EXPECT_EQ(form->frmTileSet->title(), QLatin1String(c.caption));
        EXPECT_EQ(form->lblTileNr->text(), QLatin1String(c.label));
        EXPECT_EQ(form->shpTileSet->placed(), c.outline);
        const int z = c.zoom;
        EXPECT_EQ(form->shpTileSet->geometry(),
                  QRect((c.outline.x() + 1) * z - 1, (c.outline.y() + 1) * z - 1, 8 * z + 2, 8 * z + 2));
        const QPoint tile = (c.outline + QPoint(1, 1));
        EXPECT_EQ(block(form->picSelected->image(), 0, 0), block(form->picTileSet->image(), tile.x(), tile.y()));
    }
}

// Any position beyond pixel 255 (255.25 as well as 255.5) lies beyond the
// last pixel, at every zoom as at actual size.
TEST_F(ZoomedPickingTest, PressesBeyondTheLastPixelAreIgnoredAtAnyZoom)
{
    for (int zoom : {2, 4, 6, 8}) {
        SetViewZoom(*form, zoom);
        pressAt(QPointF(100 * zoom, 37 * zoom));
        pressAt(QPointF(255.5 * zoom, 0));
        pressAt(QPointF(0, 255.5 * zoom));
        pressAt(QPointF(256 * zoom - 1, 0));
        EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 08C")) << zoom;
    }
}

// One step beyond the last whole tile outside the viewport, as at actual
// size, with steps of one tile as shown.
TEST_F(ZoomedPickingTest, ScrollRangesAndStepsFollowTheZoom)
{
    const QSize viewport = form->picTSHold->size();
    for (int zoom : {1, 2, 3, 4, 6, 8}) {
        SCOPED_TRACE(zoom);
        SetViewZoom(*form, zoom);
        const int step = 8 * zoom;
        const int shown = 256 * zoom;
        EXPECT_EQ(form->HTSScroll->farEnd(), shown > viewport.width() + 1 ? -((shown - viewport.width()) / step + 1) : 0);
        EXPECT_EQ(form->VTSScroll->farEnd(), shown > viewport.height() + 1 ? -((shown - viewport.height()) / step + 1) : 0);
        form->VTSScroll->setValue(-2);
        EXPECT_EQ(form->picTileSet->y(), -2 * step);
        form->VTSScroll->setValue(0);
    }
}

// Ctrl+wheel over the tile set zooms both pictures and keeps the tile under
// the pointer; the map keeps the centre of its visible part.
TEST_F(ZoomedPickingTest, WheelOverTheTileSetKeepsTheTileUnderThePointer)
{
    const QPoint viewportPoint(200, 150);
    const auto tileUnder = [&] {
        const QPointF inPicture = QPointF(viewportPoint - form->picTileSet->pos()) / (8 * form->picTileSet->zoom());
        return QPoint(static_cast<int>(std::floor(inPicture.x())), static_cast<int>(std::floor(inPicture.y())));
    };
    const QPoint tile = tileUnder();
    ASSERT_EQ(tile, QPoint(25, 18));
    for (int notches : {1, 1, 2, -1, 1, -3}) {
        const QPointF at = viewportPoint - form->picTileSet->pos();
        QWheelEvent turn(at, form->picTileSet->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->picTileSet, &turn);
        EXPECT_EQ(form->picTileMap->zoom(), form->picTileSet->zoom());
        EXPECT_EQ(tileUnder(), tile) << "at zoom " << form->picTileSet->zoom();
    }
    EXPECT_EQ(form->picTileSet->zoom(), 2);
}

}  // namespace
}  // namespace quil
