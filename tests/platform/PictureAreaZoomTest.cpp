/*
 * Checks the enlarged display of a PictureArea: the widget grows and paints each picture pixel as
 * a square block, while image() keeps its original size and content. The tests set a zoom, grab
 * what the widget paints and compare it with the picture, or send mouse and wheel events and read
 * the coordinates that come back in the signals. The grid, the screen outline and the OutlineShape
 * child are checked as overlays that follow the zoom.
 */
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace quil {
namespace {

constexpr int Levels[] = {1, 2, 3, 4, 6, 8};

// A 40 x 24 picture in which no two pixels have the same colour, on a
// container.
class PictureAreaZoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        holder.resize(400, 300);
        area = new PictureArea(&holder);
        QImage picture(40, 24, QImage::Format_RGB32);
        // Red alone tells the column and green alone the row. The largest values are 39 * 6 = 234
        // and 23 * 10 = 230, so nothing wraps in a byte and the colours stay distinct.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 6, y * 10, (x + y) * 3));
        area->setPicture(picture);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    }

    // What the area shows, as drawn by its own paint code.
    QImage shown() const { return area->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Takes a QPointF because some cases press between whole widget pixels, such as at 12.6.
    void sendPress(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, area->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &press);
    }

    // The angle is the vertical wheel turn in Qt's units, where 120 is one notch of an ordinary
    // wheel.
    void sendWheel(int angle, Qt::KeyboardModifiers modifiers, QPointF at)
    {
        QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
    }

    QWidget holder;
    // Child of holder, which deletes it.
    PictureArea* area = nullptr;
};

TEST_F(PictureAreaZoomTest, EveryPixelIsShownAsAReplicatedBlock)
{
    const QImage picture = area->image();
    for (int zoom : Levels) {
        SCOPED_TRACE(zoom);
        area->setZoom(zoom);
        EXPECT_EQ(area->size(), QSize(40 * zoom, 24 * zoom));
        EXPECT_EQ(area->pictureWidth(), 40);
        EXPECT_EQ(area->pictureHeight(), 24);
        const QImage screen = shown();
        ASSERT_EQ(screen.size(), area->size());
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                ASSERT_EQ(screen.pixel(x, y), picture.pixel(x / zoom, y / zoom)) << x << "," << y;
        EXPECT_EQ(area->image(), picture);
    }
}

// A part exposed alone shows the same pixels as the whole.
TEST_F(PictureAreaZoomTest, APartlyExposedAreaDrawsThePartAsTheWhole)
{
    area->setZoom(6);
    const QImage whole = shown();
    // At zoom 6 the left edge 13, the top edge 7 and the bottom edge 57 all fall inside a block,
    // so painting must start and stop in mid-block.
    const QRect part(13, 7, 101, 50);
    const QImage drawn = area->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn, whole.copy(part));
}

TEST_F(PictureAreaZoomTest, PressesReachTheSignalInPicturePixelsWithFractions)
{
    struct Case {
        int zoom;
        QPointF at;
        QPointF picture;
    };
    // Expected values are the widget position divided by the zoom, not rounded: 319 / 8 = 39.875
    // is still inside the last column of the 40.
    const Case cases[] = {
        {1, {13, 21}, {13, 21}},   {2, {15, 9}, {7.5, 4.5}},   {3, {22, 23}, {22.0 / 3, 23.0 / 3}},
        {4, {30, 159}, {7.5, 39.75}}, {8, {319, 191}, {39.875, 23.875}}, {6, {12.6, 3}, {2.1, 0.5}},
    };
    for (const Case& c : cases) {
        area->setZoom(c.zoom);
        QSignalSpy down(area, &PictureArea::mouseDown);
        sendPress(c.at);
        ASSERT_EQ(down.count(), 1);
        EXPECT_DOUBLE_EQ(down[0][2].toDouble(), c.picture.x()) << c.zoom;
        EXPECT_DOUBLE_EQ(down[0][3].toDouble(), c.picture.y()) << c.zoom;
    }
}

TEST_F(PictureAreaZoomTest, GridAndScreenOutlineAreDrawnOverThePictureOnly)
{
    const QImage picture = area->image();
    area->setZoom(4);
    const QImage plain = shown();
    area->setGridSpacing(8);
    area->setScreenOutline(QRect(0, 0, 24, 16));
    const QImage overlaid = shown();
    EXPECT_EQ(area->image(), picture);

    // Grid lines at every 8 picture pixels (32 on screen), and nowhere else
    // but on the outline's two outermost rows and columns of the 96 x 64 area.
    for (int y = 0; y < overlaid.height(); ++y) {
        for (int x = 0; x < overlaid.width(); ++x) {
            // The lines at x = 0 and y = 0 are not drawn, so the grid starts at 32.
            const bool onGrid = (x % 32 == 0 && x > 0) || (y % 32 == 0 && y > 0);
            const bool onOutline = x < 96 && y < 64 && (x < 2 || y < 2 || x >= 94 || y >= 62);
            if (!onGrid && !onOutline) {
                ASSERT_EQ(overlaid.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // Points clear of the outline: (32, 70) lies below it on a vertical line, and (100, 64) lies
    // right of it on a horizontal one.
    EXPECT_NE(overlaid.pixel(32, 70), plain.pixel(32, 70));
    EXPECT_NE(overlaid.pixel(100, 64), plain.pixel(100, 64));
    EXPECT_EQ(overlaid.pixel(95, 30), qRgb(255, 200, 0));
    EXPECT_EQ(overlaid.pixel(40, 0), qRgb(255, 200, 0));

    area->setGridSpacing(0);
    area->setScreenOutline(QRect());
    EXPECT_EQ(shown(), plain);
}

TEST_F(PictureAreaZoomTest, OutlineFramesTheEnlargedBlockAndPositionScales)
{
    auto* outline = new OutlineShape(area);
    outline->place(15, 7);
    // The shape frames an 8 x 8 block with a border one pixel wide, so placing it at (15, 7)
    // surrounds the block at (16, 8).
    EXPECT_EQ(outline->geometry(), QRect(15, 7, 10, 10));
    area->move(-16, -8);
    for (int zoom : Levels) {
        area->setZoom(zoom);
        EXPECT_EQ(outline->placed(), QPoint(15, 7));
        // Only the block scales; the border stays one screen pixel. At zoom 4 this gives (63, 31,
        // 34, 34).
        EXPECT_EQ(outline->geometry(), QRect(16 * zoom - 1, 8 * zoom - 1, 8 * zoom + 2, 8 * zoom + 2)) << zoom;
        // The position is rescaled from the zoom before: going from 2 to 3 turns -32 into -48.
        // Rounding on the way would add up over the loop.
        EXPECT_EQ(area->pos(), QPoint(-16 * zoom, -8 * zoom)) << zoom;
    }
    // The zoom is still 8 from the loop, so the block at (0, 0) is 64 wide and its frame 66.
    outline->place(-1, -1);
    EXPECT_EQ(outline->geometry(), QRect(-1, -1, 66, 66));
}

TEST_F(PictureAreaZoomTest, CtrlWheelReportsWholeNotchesAndPlainWheelNothing)
{
    QSignalSpy zoomed(area, &PictureArea::zoomWheel);
    sendWheel(120, Qt::NoModifier, QPointF(5, 6));
    EXPECT_EQ(zoomed.count(), 0);
    // Half a notch is kept until the next event completes it: 60 + 60 gives one step. The plain
    // turn of 120 before must not count, or this event would already report a notch.
    sendWheel(60, Qt::ControlModifier, QPointF(5, 6));
    EXPECT_EQ(zoomed.count(), 0);
    sendWheel(60, Qt::ControlModifier, QPointF(5, 6));
    ASSERT_EQ(zoomed.count(), 1);
    EXPECT_EQ(zoomed[0][0].toInt(), 1);
    EXPECT_EQ(zoomed[0][1].toPointF(), QPointF(5, 6));
    sendWheel(-240, Qt::ControlModifier, QPointF(7, 8));
    ASSERT_EQ(zoomed.count(), 2);
    EXPECT_EQ(zoomed[1][0].toInt(), -2);
}

}  // namespace
}  // namespace quil
