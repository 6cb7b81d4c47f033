/*
 * Checks that SetFrameCaption changes a group box's title without repainting the widget inside, by
 * counting that widget's paint events. A plain setTitle() then serves as the counter-check.
 */
#include "platform/FrameCaption.h"

#include <QApplication>
#include <QGroupBox>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace quil {
namespace {

class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FrameCaptionTest, ANewCaptionRepaintsTheCaptionLineButNotThePictureBelow)
{
    QGroupBox frame(QStringLiteral("TileMap [X = 00 | Y = 00]"));
    frame.resize(300, 200);
    auto* picture = new PaintCounter(&frame);
    picture->setGeometry(8, 30, 280, 160);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();
    // Showing the window has already painted the child, so the count restarts once those events
    // are handled.
    picture->paints = 0;

    SetFrameCaption(frame, QStringLiteral("TileMap [X = 12 | Y = 07]"));
    QApplication::processEvents();
    EXPECT_EQ(frame.title(), QStringLiteral("TileMap [X = 12 | Y = 07]"));
    EXPECT_EQ(picture->paints, 0);
    // Updates must be on afterwards, or the frame would stop repainting.
    EXPECT_TRUE(frame.updatesEnabled());

    frame.setTitle(QStringLiteral("TileMap [X = 01 | Y = 01]"));
    QApplication::processEvents();
    EXPECT_GT(picture->paints, 0) << "a plain title change repaints everything inside";
}

}  // namespace
}  // namespace quil
