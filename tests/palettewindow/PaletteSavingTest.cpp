/*
 * Drives the save command with scripted dialogs, then checks the file on disk, the messages shown
 * and the palette that a new window reads back. Each test queues its dialog answer before it
 * triggers the action, which takes the answer from that queue.
 */
#include "PaletteWindowTest.h"

#include "window/PaletteColours.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace quil {
namespace {

using PaletteSavingTest = PaletteWindowTest;

// The filter is the number of the entry picked in the save dialog. Two names may share one, as
// all.gbapal and all.bin both go with 3.
struct SavedKind {
    const char* name;
    int filter;
};

// Every format by its filter, under each of its names; the file read back
// gives the 256 colours the swatches show, and opened again in a new window
// gives the same palette.
TEST_F(PaletteSavingTest, TheWholePaletteSavedInEachFormatOpensAgainTheSame)
{
    const SavedKind kinds[] = {{"all.pal", 1}, {"all.gpl", 2}, {"all.gbapal", 3}, {"all.bin", 3}};
    for (const SavedKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        restartWindow();
        openTileSet();
        // A full bank and one of three colours, from different seeds, keep the banks from looking
        // alike, so a save that mixed them up would fail.
        openPalette(jascFile(QStringLiteral("d.pal"), 16, 1), 13);
        openPalette(jascFile(QStringLiteral("three.pal"), 3, 2), 2);
        const ConsolePalette shown = form->Palette->palette();
        const QString path = files.path(QLatin1String(kind.name));
        dialogs.queueFile(path, kind.filter);
        form->mnuSavePalette->trigger();
        ASSERT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(dialogs.fileRequests().back().title, "Save Palette As...");
        EXPECT_EQ(dialogs.fileRequests().back().kind, FileDialogRequest::Kind::Save);
        const PaletteRead read = ReadBack(path);
        ASSERT_FALSE(read.problem);
        ASSERT_EQ(read.palette.count, 256);
        EXPECT_EQ(read.palette.colours, shown.colours);

        restartWindow();
        openTileSet();
        openPalette(path, 0);
        ASSERT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(form->Palette->palette().colours, shown.colours);
    }
}

TEST_F(PaletteSavingTest, ASaveOntoAFolderSaysWhyAndLeavesItAlone)
{
    openTileSet();
    // A folder can't be opened for writing whatever rights the test runs with, so the failure
    // doesn't depend on file permissions.
    QDir(files.path(QString())).mkdir(QStringLiteral("folder.pal"));
    dialogs.queueFile(files.path(QStringLiteral("folder.pal")), 1);
    form->mnuSavePalette->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest& message = dialogs.messages()[0];
    EXPECT_TRUE(message.text.startsWith("The palette couldn't be saved to this file.\n"));
    EXPECT_TRUE(message.text.endsWith("\nAny file already there was left as it was."));
    // If a single line break joined the two fixed sentences, both checks above would still pass on
    // it. A second break shows that there is a line between them for the reason.
    EXPECT_GT(message.text.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(message.icon, MsgIcon::Stop);
    EXPECT_EQ(message.title, "ERROR");
    EXPECT_TRUE(QFileInfo(files.path(QStringLiteral("folder.pal"))).isDir());
}

TEST_F(PaletteSavingTest, ACancelledSaveWritesNothing)
{
    openTileSet();
    dialogs.queueCancel();
    form->mnuSavePalette->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(QDir(files.path(QString())).entryList({QStringLiteral("*.pal")}).isEmpty());
}

}  // namespace
}  // namespace quil
