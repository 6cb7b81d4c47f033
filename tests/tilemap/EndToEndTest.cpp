#include "MapTest.h"

#include "platform/PictureArea.h"

#include <QAction>
#include <QTest>

namespace quil {
namespace {

// Through the menus and the mouse as a user works: open a tile set, paint,
// save, empty the map with a preset, open the saved file again.
TEST_F(MapTest, PaintedMapSurvivesSaveAndReopen)
{
    SelectBrush(419, 8, false, true);
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(17, 9));
    SelectBrush(5, 3, true, false);
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(239, 159));
    const std::vector<std::uint8_t> painted = Bytes();
    const QImage picture = form->picTileMap->image();

    const QString path = PathOf(QStringLiteral("round.raw"));
    dialogs.queueFile(path);
    form->mnuSaveTileMap->trigger();
    ASSERT_TRUE(form->State.TileMapSaved);

    form->mnuPreset[0]->trigger();
    ASSERT_EQ(Bytes(), std::vector<std::uint8_t>(1200));

    dialogs.queueAnswer(AnswerNo);  // the emptied map is let go
    dialogs.queueFile(path);
    form->mnuOpenTileMap->trigger();
    EXPECT_EQ(Bytes(), painted);
    EXPECT_EQ(ReadFile(path), painted);
    EXPECT_EQ(form->picTileMap->image(), picture);
    EXPECT_EQ(Bytes()[64], 0xA3);
    EXPECT_EQ(Bytes()[65], 0x89);
    EXPECT_EQ(Bytes()[1198], 0x05);
    EXPECT_EQ(Bytes()[1199], 0x34);
}

}  // namespace
}  // namespace quil
