/*
 * Drives a PictureArea in a real, exposed window and checks both directions of its work: mouse
 * input going out as signals, and pixels coming in through image(), setPicture() and the
 * PictureTarget that target() returns. The fixture gives each test a new area of 64 x 48 pixels.
 * QSignalSpy records the signals; events are delivered synchronously, so a spy can be read right
 * after the call that sends them. The picture tests compare the widget's size with the back
 * buffer's, because the two must stay equal here.
 */
#include "platform/PictureArea.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quil {
namespace {

class PictureAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.setPictureSize(64, 48);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    // Builds the move event by hand, so that the set of held buttons is exactly the one given. The
    // event's own button is NoButton, since a move is not caused by a button going down or up.
    void sendMove(Qt::MouseButtons held, Qt::KeyboardModifiers modifiers, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, area.mapToGlobal(at), Qt::NoButton, held, modifiers);
        QApplication::sendEvent(&area, &move);
    }

    PictureArea area;
};

struct PressCase {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int buttonCode;
    // Sum of Shift 1, Ctrl 2 and Alt 4, so Alt with Shift gives 5.
    int shiftCode;
};

TEST_F(PictureAreaTest, PressReportsTheButtonShiftKeysAndPixelPosition)
{
    const PressCase cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier, 4, 2},
        {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, 1, 5},
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 2, 7},
    };
    for (const PressCase& c : cases) {
        QSignalSpy down(&area, &PictureArea::mouseDown);
        QTest::mousePress(&area, c.button, c.modifiers, QPoint(13, 21));
        QTest::mouseRelease(&area, c.button, c.modifiers, QPoint(13, 21));
        ASSERT_EQ(down.count(), 1);
        const QList<QVariant> args = down.takeFirst();
        EXPECT_EQ(args[0].toInt(), c.buttonCode);
        EXPECT_EQ(args[1].toInt(), c.shiftCode);
        EXPECT_DOUBLE_EQ(args[2].toDouble(), 13.0);
        EXPECT_DOUBLE_EQ(args[3].toDouble(), 21.0);
    }
}

TEST_F(PictureAreaTest, MoveReportsTheSumOfTheButtonsHeld)
{
    struct MoveCase {
        Qt::MouseButtons held;
        int sum;
    };
    const MoveCase cases[] = {
        {Qt::NoButton, 0},
        {Qt::LeftButton, 1},
        {Qt::LeftButton | Qt::RightButton, 3},
        {Qt::RightButton | Qt::MiddleButton, 6},
        {Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, 7},
    };
    for (const MoveCase& c : cases) {
        QSignalSpy moved(&area, &PictureArea::mouseMove);
        sendMove(c.held, Qt::ShiftModifier, QPoint(40, 9));
        ASSERT_EQ(moved.count(), 1);
        const QList<QVariant> args = moved.takeFirst();
        EXPECT_EQ(args[0].toInt(), c.sum);
        EXPECT_EQ(args[1].toInt(), 1);
        EXPECT_DOUBLE_EQ(args[2].toDouble(), 40.0);
        EXPECT_DOUBLE_EQ(args[3].toDouble(), 9.0);
    }
    // sendMove hands the event straight to the area and would work without tracking. Real moves
    // with no button held arrive only while tracking is on, so it is checked separately.
    EXPECT_TRUE(area.hasMouseTracking());
}

TEST_F(PictureAreaTest, DisabledAreaReportsNothing)
{
    area.setEnabled(false);
    QSignalSpy down(&area, &PictureArea::mouseDown);
    QSignalSpy moved(&area, &PictureArea::mouseMove);
    QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(3, 3));
    sendMove(Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(down.count(), 0);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(PictureAreaTest, ResizingKeepsThePixelsThatStayInside)
{
    area.image().fill(Qt::blue);
    area.setPictureSize(80, 32);
    EXPECT_EQ(area.size(), QSize(80, 32));
    EXPECT_EQ(area.image().size(), QSize(80, 32));
    EXPECT_EQ(area.image().format(), QImage::Format_RGB32);
    // Going from 64 x 48 to 80 x 32 keeps columns 0 to 63 and rows 0 to 31. Pixel (63, 31) is the
    // last kept corner, and column 64 is the first new one, which takes the background colour.
    EXPECT_EQ(area.image().pixel(63, 31), QColor(Qt::blue).rgb());
    EXPECT_EQ(area.image().pixel(64, 0), area.backgroundColor().rgb());
}

TEST_F(PictureAreaTest, PictureAndEmptyPicture)
{
    EXPECT_FALSE(area.hasPicture());
    QImage picture(16, 8, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    area.setPicture(picture);
    EXPECT_TRUE(area.hasPicture());
    EXPECT_EQ(area.size(), QSize(16, 8));
    // The picture came in as ARGB32; the buffer stays RGB32 whatever format is handed in.
    EXPECT_EQ(area.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(area.image().pixel(15, 7), QColor(Qt::green).rgb());

    area.setEmptyPicture();
    EXPECT_FALSE(area.hasPicture());
    EXPECT_EQ(area.size(), QSize(16, 8));
    EXPECT_EQ(area.image().pixel(15, 7), area.backgroundColor().rgb());
}

TEST_F(PictureAreaTest, TargetDrawsIntoTheBackBuffer)
{
    area.setBackgroundColor(QColor(0x12, 0x34, 0x56));
    PictureTarget& target = area.target();
    target.resize(24, 16);
    EXPECT_EQ(area.size(), QSize(24, 16));
    EXPECT_EQ(target.width(), 24);
    EXPECT_EQ(target.height(), 16);

    target.clear();
    // The last pixel of the 24 x 16 buffer, so the clearing reached the far corner. The top byte
    // is the opaque alpha.
    EXPECT_EQ(target.scanLine(15)[23], 0xff123456u);
    // Writes through scanLine() land in the area's own image at once, but the area counts as
    // having a picture only after commit().
    target.scanLine(5)[7] = 0xffabcdefu;
    EXPECT_EQ(area.image().pixel(7, 5), 0xffabcdefu);
    EXPECT_FALSE(area.hasPicture());
    target.commit();
    EXPECT_TRUE(area.hasPicture());
}

}  // namespace
}  // namespace quil
