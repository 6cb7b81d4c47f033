/*
 * Opens a map from a ROM while the tile set has just four tiles, so that the map names tiles that
 * do not exist, and checks both answers to the question this raises. The fixture writes a
 * synthetic image to a temporary folder, opens it through the menu and types the first block's
 * offset, so a test needs only to queue its answers and press the button. Answers are queued
 * before the click because the dialogs take them while the click is handled.
 */
#include "app/RomWiring.h"
#include "files/AtomicFileWrite.h"
#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "rom/RomText.h"
#include "rom/SyntheticRom.h"
#include "romwindow/RomWindow.h"
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"
#include "tilemap/MapFileOrder.h"
#include "tilemap/MapFileStatus.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace quil {
namespace {

// A map from the ROM that names tiles the tile set lacks: the question is
// asked before anything is replaced, and No leaves the map, and the file
// Save TileMap writes to, as they were.
class RomMapQuestionTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        OpenTileSet(*form, dialogs, tiles_.png(16, 16));  // 4 tiles
        // The result is an error value, so false means that the file was written.
        ASSERT_FALSE(WriteFileAtomically(romPath_, rom_.bytes));
        dialogs.queueFile(QString::fromStdString(romPath_));
        action(QStringLiteral("mnuOpenRom"))->trigger();
        window_ = RomWindowOf(*form);
        ASSERT_TRUE(window_);
        window_->txtRomOffset->setText(QString::fromStdString(FormatRomOffset(block().offset)));
        // Forgets the dialogs of the setup, so the tests count messages from zero.
        dialogs.clearRecords();
    }

    const test::PlantedBlock& block() const { return rom_.referenced[0]; }

    std::vector<std::uint8_t> Rom() const
    {
        std::ifstream in(romPath_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TileSetFixtures tiles_;
    QTemporaryDir folder_;
    // Uses folder_, which must therefore be declared before it.
    const std::string romPath_ = folder_.filePath(QStringLiteral("game.gba")).toStdString();
    const test::SyntheticRom rom_ = test::MakeSyntheticRom(std::size_t{4} << 20);
    RomWindow* window_ = nullptr;
};

TEST_F(RomMapQuestionTest, NoLeavesTheMapAndItsFileAndSavingWritesNothingIntoTheRom)
{
    // Picks tile 1 and paints it at column 2, row 1, which leaves the map unsaved and not all
    // zero.
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint(11, 3));
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(19, 11));
    const std::vector<std::uint8_t> before = MapBytesInFileOrder(*form);
    ASSERT_NE(before, std::vector<std::uint8_t>(before.size(), 0));
    const QString item = form->MapFile->ItemName();
    dialogs.queueAnswer(AnswerNo);  // not saved first
    // Answers the question about missing tiles, which comes second.
    dialogs.queueAnswer(AnswerNo);
    window_->cmdRomOpenMap->click();
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("The TileMap has changes that were not saved.")));
    EXPECT_TRUE(dialogs.messages()[1].text.startsWith(QStringLiteral("The TileMap is refering to a Tile No.")));
    EXPECT_EQ(MapBytesInFileOrder(*form), before);
    EXPECT_EQ(form->MapFile->ItemName(), item);
    EXPECT_FALSE(form->State.TileMapSaved) << "the painted cell is still to be saved";

    // Save TileMap is expected to ask for a file here; cancelling it leaves nothing to be written.
    dialogs.queueCancel();
    form->mnuSaveTileMap->trigger();
    EXPECT_EQ(Rom(), rom_.bytes);
    // A save into the ROM would have left this backup.
    EXPECT_FALSE(std::ifstream(romPath_ + ".bak").good());
}

TEST_F(RomMapQuestionTest, YesOpensTheMapWithTheMissingTilesAsTileZeroAskingOnce)
{
    dialogs.queueAnswer(AnswerYes);
    window_->cmdRomOpenMap->click();
    EXPECT_EQ(dialogs.messages().size(), 1u);
    std::vector<std::uint8_t> expected = block().data;
    ASSERT_NE(expected.size(), 0u);
    // The low 10 bits are the tile number. Entry 0x1003 stays, while 0x1005 names tile 5 and
    // becomes 0 as a whole, palette bits included.
    for (std::size_t at = 0; at + 1 < expected.size(); at += 2)
        if ((expected[at] | (expected[at + 1] & 3) << 8) >= 4)
            expected[at] = expected[at + 1] = 0;
    EXPECT_EQ(MapBytesInFileOrder(*form), expected);
    EXPECT_EQ(form->MapFile->ItemName(),
              QStringLiteral("game.gba @ %1").arg(QString::fromStdString(FormatRomOffset(block().offset))));
}

}  // namespace
}  // namespace quil
