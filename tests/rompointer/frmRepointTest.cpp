/*
 * Drives the repointer tool, a child window of the main form, through its own controls and through
 * the menu action that opens it. The FormTest fixture supplies a fresh main window and scripted
 * dialogs, so a test queues the file answer first, clicks, and then reads the recorded requests
 * and the state of the tool. The tests cover the starting state, choosing and cancelling a ROM,
 * the offset field and two modal openings in a row.
 */
#include "support/FormTest.h"

#include "rompointer/frmRepoint.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quil {
namespace {

using frmRepointTest = FormTest;

TEST_F(frmRepointTest, WindowLoadSelectsTheMainTileMapWithoutAMessage)
{
    ASSERT_NE(form->Repoint, nullptr);
    EXPECT_FALSE(form->Repoint->isVisible());
    EXPECT_EQ(form->Repoint->cmbSelect->currentIndex(), 0);
    EXPECT_EQ(form->Repoint->cmbSelect->currentText(), QStringLiteral("Main TileMap"));
    // Changing the selection later brings up a message box, so this makes sure that the initial
    // selection of entry 0 does not.
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(form->mnuRepoint->isVisible());
}

TEST_F(frmRepointTest, ControlsAndTexts)
{
    const frmRepoint& tool = *form->Repoint;
    EXPECT_EQ(tool.windowTitle(), QStringLiteral("Tundra Repointer"));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(tool.minimumSize(), tool.maximumSize());
    EXPECT_EQ(tool.cmdOpen->text(), QStringLiteral("Open ROM..."));
    EXPECT_EQ(tool.Frame1->title(), QStringLiteral("Information"));
    EXPECT_FALSE(tool.Frame1->isEnabled());
    // Asked relative to the frame, the answer leaves out the frame's own disabled state. It shows
    // that the list is disabled by itself and would stay so in an enabled frame.
    EXPECT_FALSE(tool.cmbSelect->isEnabledTo(tool.Frame1));
    EXPECT_FALSE(tool.cmbSelect->isEditable());
    const QStringList mapSlots = {"Main TileMap", "Island 1 - 3 TileMap", "Island 4 - 5 TileMap",
                               "Island 6 - 7 TileMap"};
    ASSERT_EQ(tool.cmbSelect->count(), mapSlots.size());
    for (int i = 0; i < mapSlots.size(); ++i) {
        EXPECT_EQ(tool.cmbSelect->itemText(i), mapSlots[i]);
    }
    EXPECT_EQ(tool.Label1->text(), QStringLiteral("Offset:"));
    EXPECT_TRUE(tool.Label1->alignment() & Qt::AlignRight);
    EXPECT_EQ(tool.txtOffset->text(), QStringLiteral("000000"));
    EXPECT_EQ(tool.txtOffset->maxLength(), 6);
    EXPECT_EQ(tool.cmdSave->text(), QStringLiteral("Save Pointer"));
}

TEST_F(frmRepointTest, CancelledRomChoiceLeavesTheFrameDisabled)
{
    // An empty queue would cancel the dialog as well, but would count the request as unscripted.
    dialogs.queueCancel();
    form->Repoint->cmdOpen->click();
    EXPECT_TRUE(form->Repoint->RomPath.isEmpty());
    EXPECT_FALSE(form->Repoint->Frame1->isEnabled());

    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests()[0];
    EXPECT_EQ(request.owner, form->Repoint.data());
    EXPECT_EQ(request.title, QStringLiteral("Open a GBA ROM..."));
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, QStringLiteral("GameBoy Advance ROM (*.gba)"));
    EXPECT_EQ(request.filters[0].patterns, QStringList{"*.gba"});
    // Compares the whole value, so an additional flag would fail as much as a missing one.
    EXPECT_EQ(request.options, unsigned{FileMustExist | PathMustExist | HideReadOnly});
}

TEST_F(frmRepointTest, ChosenRomEnablesTheFrameAndTheListReportsItsIndex)
{
    frmRepoint& tool = *form->Repoint;
    dialogs.queueFile(QStringLiteral("/roms/game.gba"));
    tool.cmdOpen->click();
    EXPECT_EQ(tool.RomPath, QStringLiteral("/roms/game.gba"));
    EXPECT_TRUE(tool.Frame1->isEnabledTo(&tool));
    EXPECT_FALSE(tool.cmbSelect->isEnabledTo(&tool)) << "nothing enables the list";

    // Setting the index from code works although the list is disabled for the user. The change
    // from 0 to 2 runs the handler, which reports the new index as text.
    tool.cmbSelect->setCurrentIndex(2);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("2"));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("QUIL"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);

    // A later cancel keeps the frame enabled.
    dialogs.queueCancel();
    tool.cmdOpen->click();
    // Cancelling does not keep the earlier choice: the stored path is emptied.
    EXPECT_TRUE(tool.RomPath.isEmpty());
    EXPECT_TRUE(tool.Frame1->isEnabledTo(&tool));
}

TEST_F(frmRepointTest, OffsetTakesSixCharactersOfAnyKindAndSaveDoesNothing)
{
    frmRepoint& tool = *form->Repoint;
    dialogs.queueFile(QStringLiteral("/roms/game.gba"));
    tool.cmdOpen->click();
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    // The field starts with "000000", which already fills its six characters, so typed keys would
    // be refused without this.
    tool.txtOffset->clear();
    // Eight characters are typed; the length limit drops the last two, X and Y.
    QTest::keyClicks(tool.txtOffset, QStringLiteral("zq#1.9XY"));
    EXPECT_EQ(tool.txtOffset->text(), QStringLiteral("zq#1.9"));
    tool.cmdSave->click();
    EXPECT_EQ(tool.RomPath, QStringLiteral("/roms/game.gba"));
    EXPECT_EQ(tool.txtOffset->text(), QStringLiteral("zq#1.9"));
    EXPECT_TRUE(dialogs.messages().empty());
    // The one request is that of cmdOpen above, so saving asked for no file.
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);
    tool.hide();
}

TEST_F(frmRepointTest, RepointerShowsTheToolModallyAndStartsAfreshNextTime)
{
    QString firstSelection;
    // The timer has to be set before the trigger, because trigger does not return until the modal
    // tool is closed. It fires inside the tool's own event loop, looks at the tool and closes it,
    // which lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* tool = qobject_cast<frmRepoint*>(QApplication::activeModalWidget());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->parentWidget(), form.get());
        firstSelection = tool->cmbSelect->currentText();
        tool->close();
    });
    form->mnuRepoint->trigger();
    EXPECT_EQ(firstSelection, QStringLiteral("Main TileMap"));

    // These start with values that the checks below reject, so the test also fails if the second
    // timer never reaches the tool.
    int secondIndex = 99;
    bool secondFrameEnabled = true;
    QString secondOffset;
    QTimer::singleShot(0, [&] {
        auto* tool = qobject_cast<frmRepoint*>(QApplication::activeModalWidget());
        ASSERT_NE(tool, nullptr);
        secondIndex = tool->cmbSelect->currentIndex();
        secondFrameEnabled = tool->Frame1->isEnabled();
        secondOffset = tool->txtOffset->text();
        tool->close();
    });
    form->mnuRepoint->trigger();
    // The second opening has no selected entry, whereas the first one showed entry 0.
    EXPECT_EQ(secondIndex, -1);
    EXPECT_FALSE(secondFrameEnabled);
    EXPECT_EQ(secondOffset, QStringLiteral("000000"));
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace quil
