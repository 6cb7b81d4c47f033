/*
 * Runs the Optimise TileSet command on a sheet that was imported without merging, and checks that
 * the tiles get fewer while the map still shows the same picture. The command asks whether to drop
 * unused tiles, then shows its counts for a yes or no, then asks for a file name, so answers are
 * queued in that order. Other tests write over the open file, stop at each of the three questions,
 * and refuse a map entry beyond the sheet. They start from openUnmergedImport, which also empties
 * the dialog records.
 */
#include "ConvertTest.h"
#include "TestPictures.h"

#include "app/LiveReload.h"
#include "convertgui/frmImport.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace quil {
namespace {

struct OptimiseCase {
    const char* name;
    int modeIndex;
    // The answer given to the first question, Yes or No; it also decides whether the reported
    // number of dropped tiles must be above zero.
    bool dropUnused;
};

const OptimiseCase kOptimiseCases[] = {
    {"FourBppDroppingUnused", 0, true},
    {"FourBppKeepingUnused", 0, false},
    {"EightBpp", 1, true},
};

class OptimiseTest : public ConvertTest, public ::testing::WithParamInterface<OptimiseCase> {
protected:
    // A tile set holding every cell's tile, copies and flipped copies too,
    // with the map's top row showing the tiles of the row below, so that
    // the tiles of the top row are used by no cell.
    void openUnmergedImport(int modeIndex)
    {
        const QImage picture = BankedPicture(12, 6, 10, 2, 31);
        onImportDialog([modeIndex](frmImport& dialog) {
            dialog.cmbMode->setCurrentIndex(modeIndex);
            dialog.chkMergeIdentical->setChecked(false);
            dialog.chkMergeFlipped->setChecked(false);
        });
        importPicture(writePicture(picture, QStringLiteral("picture.png")), QStringLiteral("plain"));
        ASSERT_EQ(form->State.TileSetPath, path(QStringLiteral("plain.png")));
        std::vector<std::uint8_t> bytes = form->Map().bytes();
        // A row is 12 entries, so 24 bytes when an entry takes 2. The copy moves bytes 24 to 47
        // over bytes 0 to 23, and the two ranges do not overlap.
        const std::size_t row = 12 * form->Map().entryBytes();
        std::copy(bytes.begin() + row, bytes.begin() + 2 * row, bytes.begin());
        // Goes through the history as a step of its own, so a single Undo after the optimising
        // must come back to this map and not to the one imported.
        form->History->Record(QStringLiteral("Paint"),
                              [&] { ShowMapChange(*form, form->Map().replace(bytes, 12, 6)); });
        dialogs.clearRecords();
    }
};

TEST_P(OptimiseTest, TheMapShowsTheSamePictureAndUndoBringsBothBack)
{
    const OptimiseCase& c = GetParam();
    openUnmergedImport(c.modeIndex);
    ASSERT_TRUE(form->mnuOptimiseTileSet->isEnabled());
    const QImage before = shownMap();
    const std::vector<std::uint8_t> entriesBefore = form->Map().bytes();
    const QImage tileSetBefore = form->picTileSet->image();

    dialogs.queueAnswer(c.dropUnused ? AnswerYes : AnswerNo);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(path(QStringLiteral("optimised.png")));
    form->mnuOptimiseTileSet->trigger();

    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Drop the tiles no cell of the TileMap uses?\n(The first tile always stays.)"));
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Optimise TileSet"));
    const MessageRequest& counts = dialogs.messages()[1];
    EXPECT_EQ(counts.icon, MsgIcon::Question);
    EXPECT_EQ(counts.buttons, MsgButtons::YesNo);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d+) tiles before, (\\d+) after: (\\d+) merged, (\\d+) unused dropped\\.\n"
                                          "Write the new TileSet\\?$"))
            .match(counts.text);
    ASSERT_TRUE(match.hasMatch()) << counts.text.toStdString();
    const int tilesBefore = match.captured(1).toInt(), tilesAfter = match.captured(2).toInt();
    const int merged = match.captured(3).toInt(), dropped = match.captured(4).toInt();
    // 72 cells and the empty tile make 73 tiles, which fill (73 + 15) / 16 = 5 rows of 16, so 80
    // tiles with 7 blank ones at the end.
    EXPECT_EQ(tilesBefore, 16 * ((72 + 1 + 15) / 16)) << "the whole sheet, blank tiles included";
    EXPECT_EQ(tilesAfter, tilesBefore - merged - dropped);
    EXPECT_GT(merged, 0);
    EXPECT_EQ(dropped > 0, c.dropUnused);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, QStringLiteral("plain_optimised"));

    EXPECT_EQ(form->State.TileSetPath, path(QStringLiteral("optimised.png")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("optimised.png"))));
    // The new sheet is 16 tiles wide too, with its last row filled up: 35 tiles would take 3 rows,
    // or 24 pixels.
    EXPECT_EQ(form->picTileSet->image().height(), (tilesAfter + 15) / 16 * 8);
    // The entries must differ while the picture stays the same, which shows that the map was
    // renumbered to suit the new sheet.
    EXPECT_NE(form->Map().bytes(), entriesBefore);
    EXPECT_EQ(shownMap(), before);
    EXPECT_EQ(form->mnuUndo->text(), QStringLiteral("&Undo Optimise TileSet"));
    const std::vector<std::uint8_t> entriesAfter = form->Map().bytes();

    // Map, tile set picture and file path have to come back in one step; entries shown with the
    // other sheet would name the wrong tiles.
    form->mnuUndo->trigger();
    EXPECT_EQ(form->Map().bytes(), entriesBefore);
    EXPECT_EQ(form->State.TileSetPath, path(QStringLiteral("plain.png")));
    EXPECT_EQ(form->picTileSet->image(), tileSetBefore);
    EXPECT_EQ(shownMap(), before);

    form->mnuRedo->trigger();
    EXPECT_EQ(form->Map().bytes(), entriesAfter);
    EXPECT_EQ(form->State.TileSetPath, path(QStringLiteral("optimised.png")));
    EXPECT_EQ(shownMap(), before);
    // The record was not cleared after the command, so it still holds its two questions and would
    // show one asked by Undo or Redo.
    EXPECT_EQ(dialogs.messages().size(), 2u) << "no question on the way";
}

// The optimised tile set written over the open one's own file is the
// editor's own write: it is not read back as another program's change.
TEST_F(OptimiseTest, WritingOverTheOpenTileSetIsNotReadBack)
{
    openUnmergedImport(0);
    const QString own = form->State.TileSetPath;
    // Attached before the command runs, so it catches the status messages from the write onwards.
    const QSignalSpy said(form->statusBar(), &QStatusBar::messageChanged);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(own);
    form->mnuOptimiseTileSet->trigger();
    ASSERT_EQ(form->State.TileSetPath, own);
    const QImage optimised = form->picTileSet->image().copy();
    const std::vector<std::uint8_t> entries = form->Map().bytes();
    // qWait keeps the event loop running, and three settle times give a change notice for the file
    // time to arrive and be acted on.
    QTest::qWait(LiveReload::kSettleMilliseconds * 3);
    for (const QList<QVariant>& message : said)
        EXPECT_FALSE(message[0].toString().contains(QStringLiteral("changed on disk"))) << message[0].toString().toStdString();
    EXPECT_EQ(form->picTileSet->image(), optimised);
    EXPECT_EQ(form->Map().bytes(), entries);
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Modes, OptimiseTest, ::testing::ValuesIn(kOptimiseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on the parametrised fixture: it runs once, outside the instantiated cases, and
// must not call GetParam().
TEST_F(OptimiseTest, StoppingAtAQuestionChangesNothing)
{
    openUnmergedImport(0);
    const std::vector<std::uint8_t> entries = form->Map().bytes();
    const int steps = form->History->Stack().count();

    dialogs.queueAnswer(AnswerCancel);
    form->mnuOptimiseTileSet->trigger();
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueAnswer(AnswerNo);
    form->mnuOptimiseTileSet->trigger();
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueAnswer(AnswerYes);
    // Cancels the save dialog, the last point at which the command can still be stopped.
    dialogs.queueCancel();
    form->mnuOptimiseTileSet->trigger();

    // The three runs show 1, 2 and 2 messages: the first ends at the first question, the others
    // reach the counts.
    EXPECT_EQ(dialogs.messages().size(), 5u);
    EXPECT_EQ(dialogs.unscriptedCount(), 0);
    EXPECT_EQ(form->Map().bytes(), entries);
    // An unchanged number of steps shows that a stopped command leaves no empty entry in the undo
    // history.
    EXPECT_EQ(form->History->Stack().count(), steps);
    EXPECT_EQ(form->State.TileSetPath, path(QStringLiteral("plain.png")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plain_optimised.png"))));
}

TEST_F(OptimiseTest, AnEntryNamingAMissingTileIsRefused)
{
    openUnmergedImport(0);
    std::vector<std::uint8_t> bytes = form->Map().bytes();
    // Entries are stored low byte first with the tile number in the low ten bits, so FF 03 is
    // 0x03FF, tile 1023 in bank 0 without flips.
    bytes[0] = 0xff;
    bytes[1] = 0x03;  // tile 1023
    // Replaces the map directly and not through the history, as this test needs the bad entry but
    // no undo step.
    form->Map().replace(bytes, 12, 6);

    dialogs.queueAnswer(AnswerYes);
    form->mnuOptimiseTileSet->trigger();
    // The question about unused tiles comes first; the refusal then takes the place of the counts.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text, QStringLiteral("The map shows tile 1023; the tile set holds 80 tiles."));
    EXPECT_EQ(dialogs.messages()[1].icon, MsgIcon::Stop);
    EXPECT_EQ(dialogs.messages()[1].title, QStringLiteral("ERROR"));
    EXPECT_TRUE(dialogs.fileRequests().empty());
}

}  // namespace
}  // namespace quil
