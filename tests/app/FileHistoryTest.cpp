/*
 * Checks that the main window remembers the folder last used for tile sets, maps, palettes and
 * ROMs, and keeps a numbered list of recent files, newest first. The fixture puts each kind in a
 * folder of its own, so a start folder tells which kind it was kept for. The tests queue file
 * choices and answers, trigger the window's commands, then read the next dialog's start folder or
 * the visible list entries. Several restart the window in between, so the values must have been
 * stored and not just held in memory.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "platform/PictureArea.h"
#include "rompointer/frmRepoint.h"
#include "window/PaletteColours.h"
#include "tilemap/MapSaving.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace quil {
namespace {

class FileHistoryTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        for (const char* sub : {"sets", "maps", "roms"}) ASSERT_TRUE(QDir(files.path({})).mkpath(QLatin1String(sub)));
    }
    // Calling it again with the same arguments gives the same path, so tests also use it to name
    // the expected entry.
    QString TileSetIn(const char* sub, const QString& name = QStringLiteral("tiles.bmp"))
    {
        return files.file(QLatin1String(sub) + QLatin1Char('/') + name,
                          TileSetFixtures::BmpBytes(TileSetFixtures::TilePattern(256, 256)));
    }
    QString MapIn(const char* sub, const QString& name = QStringLiteral("map.raw"))
    {
        // 2048 bytes are 1024 two-byte cells, a map of 32 x 32 tiles, which shows as 256 x 256
        // pixels.
        return files.file(QLatin1String(sub) + QLatin1Char('/') + name, QByteArray(2048, '\0'));
    }
    void OpenMap(const QString& path)
    {
        // The choice is queued first because the dialog asks for it while trigger() is still
        // running.
        dialogs.queueFile(path);
        form->mnuOpenTileMap->trigger();
    }
    // The folder the next dialog of a command starts in (the dialog is cancelled).
    QString StartFolderOf(QAction* command)
    {
        // Old requests must go, or back() could return the folder of an earlier dialog when this
        // command opens none.
        dialogs.clearRecords();
        if (command == form->mnuOpenTileSet && !form->State.TileSetPath.isEmpty())
            dialogs.queueAnswer(AnswerNo);  // no need to save the map first
        dialogs.queueCancel();
        command->trigger();
        // The text matches no folder and is not empty either, so a command that opens no dialog
        // fails both kinds of check instead of calling back() on an empty list.
        return dialogs.fileRequests().empty() ? QStringLiteral("(no dialog)")
                                              : dialogs.fileRequests().back().initialDirectory;
    }
    QStringList RecentEntries() const
    {
        QStringList shown;
        // The entries are fixed actions, and the unused ones are hidden. Only the visible ones
        // count, in menu order.
        for (QAction* item : form->mnuRecentFile)
            if (item->isVisible()) shown << item->text();
        return shown;
    }
    static QString Entry(int number, const QString& path)
    {
        // Entry(1, "/t/a.raw") gives "&1 /t/a.raw", where the & makes the digit the access key.
        // The path is put in last, so a % in it is not taken for a place marker.
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path));
    }
    TileSetFixtures files;
};

TEST_F(FileHistoryTest, EachKindOfDialogStartsWhereItsLastFileCameFromAfterARestart)
{
    EXPECT_TRUE(StartFolderOf(form->mnuOpenTileSet).isEmpty()) << "the working folder at first";
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    OpenMap(MapIn("maps"));
    ASSERT_EQ(form->State.TileMapBytes().size(), 2048u);
    dialogs.queueFile(files.path(QStringLiteral("roms/game.gba")));
    form->Repoint->cmdOpen->click();
    ASSERT_TRUE(form->Repoint->Frame1->isEnabled());

    restartWindow();
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileSet), files.path(QStringLiteral("sets")));
    // A map can only be opened once a tile set is loaded, and the restart left none.
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileMap), files.path(QStringLiteral("maps")));
    // Opening and saving a map share one folder.
    EXPECT_EQ(StartFolderOf(form->mnuSaveTileMap), files.path(QStringLiteral("maps")));
    // The ROM dialog is opened by a button and not by a menu action, so the steps of StartFolderOf
    // are repeated here by hand.
    dialogs.clearRecords();
    dialogs.queueCancel();
    form->Repoint->cmdOpen->click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].initialDirectory, files.path(QStringLiteral("roms")));
}

TEST_F(FileHistoryTest, SavingElsewhereMovesTheMapFolder)
{
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    // No map was opened before, so the maps folder can only come from this save.
    dialogs.queueFile(files.path(QStringLiteral("maps/saved.raw")));
    mnuSaveTileMap_Click(*form);
    ASSERT_TRUE(form->State.TileMapSaved);
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileMap), files.path(QStringLiteral("maps")));
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileSet), files.path(QStringLiteral("sets")));
}

TEST_F(FileHistoryTest, TheRecentListKeepsTheFilesOpenedNewestFirstAcrossARestart)
{
    EXPECT_FALSE(form->mnuRecent->menuAction()->isEnabled()) << "nothing to list yet";
    const QString tileSet = TileSetIn("sets");
    const QString map = MapIn("maps");
    OpenTileSet(*form, dialogs, tileSet);
    OpenMap(map);
    OpenMap(files.path(QStringLiteral("maps/missing.raw")));  // not opened: not listed
    EXPECT_EQ(RecentEntries(), (QStringList{Entry(1, map), Entry(2, tileSet)}));
    EXPECT_TRUE(form->mnuRecent->menuAction()->isEnabled());

    restartWindow();
    EXPECT_EQ(RecentEntries(), (QStringList{Entry(1, map), Entry(2, tileSet)}));
    // Each opens as its kind, through its command, and comes first.
    dialogs.clearRecords();
    // Index 1 is the entry numbered 2, the tile set. Opening it moves it to the front and pushes
    // the map down to index 1, so the same action opens the map next.
    form->mnuRecentFile[1]->trigger();
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(RecentEntries(), (QStringList{Entry(1, tileSet), Entry(2, map)}));
    form->mnuRecentFile[1]->trigger();
    // The size shows that the map was really loaded: 32 x 32 tiles of 8 pixels.
    EXPECT_EQ(form->picTileMap->size(), QSize(256, 256));
    EXPECT_EQ(form->State.TileMapPath, map);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(RecentEntries(), (QStringList{Entry(1, map), Entry(2, tileSet)}));
}

TEST_F(FileHistoryTest, PalettesHaveTheirOwnStartFolderAndReopenFromTheList)
{
    ASSERT_TRUE(QDir(files.path({})).mkpath(QStringLiteral("palettes")));
    const QString palette = files.file(QStringLiteral("palettes/game.pal"), QByteArray(32, '\x1f'));
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    dialogs.queueFile(palette);
    form->mnuOpenPalette->trigger();
    ASSERT_TRUE(form->Palette->hasLoadedPalette());

    restartWindow();
    EXPECT_EQ(StartFolderOf(form->mnuOpenPalette), files.path(QStringLiteral("palettes")));
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileSet), files.path(QStringLiteral("sets")));
    // The dialogs cancelled just above add nothing to the list.
    EXPECT_EQ(RecentEntries(), (QStringList{Entry(1, palette), Entry(2, TileSetIn("sets"))}));
    // Unlike a map, a palette opens from the list while no tile set is loaded.
    form->mnuRecentFile[0]->trigger();
    EXPECT_TRUE(form->Palette->hasLoadedPalette());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FileHistoryTest, EightFilesAtMost)
{
    // With the ten maps this makes eleven files. The oldest three drop out: the tile set, map0 and
    // map1.
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    QStringList expected;
    for (int i = 0; i < 10; ++i) {
        const QString map = MapIn("maps", QStringLiteral("map%1.raw").arg(i));
        OpenMap(map);
        expected.prepend(map);
    }
    // Prepending put map9 first, so the first eight are map9 down to map2.
    expected = expected.mid(0, 8);
    QStringList entries;
    for (int i = 0; i < 8; ++i) entries << Entry(i + 1, expected[i]);
    EXPECT_EQ(RecentEntries(), entries);
}

TEST_F(FileHistoryTest, AMapFromTheListNeedsATileSet)
{
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    OpenMap(MapIn("maps"));
    restartWindow();
    dialogs.clearRecords();
    // The map was opened last and is therefore entry 0. The restart kept the list but not the
    // loaded tile set.
    form->mnuRecentFile[0]->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("A TileSet is needed first.\nOpen a TileSet, then the TileMap."));
    EXPECT_TRUE(form->State.TileMapBytes().empty());
}

TEST_F(FileHistoryTest, AVanishedFileLeavesTheListWithAMessage)
{
    const QString tileSet = TileSetIn("sets");
    const QString map = MapIn("maps");
    OpenTileSet(*form, dialogs, tileSet);
    OpenMap(map);
    // The file goes only after it was listed, so the loss is noticed when the entry is used.
    ASSERT_TRUE(QFile::remove(map));
    dialogs.clearRecords();
    form->mnuRecentFile[0]->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The file \"%1\" can't be found.\nIt was taken off the list of recent files.")
                  .arg(QDir::toNativeSeparators(map)));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("WARNING"));
    // The tile set moves up from number 2 to number 1.
    EXPECT_EQ(RecentEntries(), QStringList{Entry(1, tileSet)});
    restartWindow();
    EXPECT_EQ(RecentEntries(), QStringList{Entry(1, tileSet)});
}

// A refused tile set is not listed, and disabling the editor leaves the
// list and Screen&block Order usable.
TEST_F(FileHistoryTest, ARefusedTileSetDisablesTheEditorButNotTheList)
{
    const QString tileSet = TileSetIn("sets");
    OpenTileSet(*form, dialogs, tileSet);
    // A width of 100 pixels is 12.5 tiles of 8, so this picture does not divide into whole tiles.
    OpenTileSet(*form, dialogs, files.png(100, 64));
    // The refusal also drops the tile set that was loaded before.
    ASSERT_TRUE(form->State.TileSetPath.isEmpty());
    EXPECT_EQ(RecentEntries(), QStringList{Entry(1, tileSet)});
    EXPECT_TRUE(form->mnuRecent->menuAction()->isEnabled());
    EXPECT_TRUE(form->mnuRecentFile[0]->isEnabled());
    EXPECT_TRUE(form->mnuClearRecent->isEnabled());
    EXPECT_TRUE(form->mnuScreenblockOrder->isEnabled());
    // The folder is remembered once a file is chosen, even if that file is then refused, while the
    // list takes only files that were opened.
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileSet), files.path({})) << "the refused file's folder";
}

TEST_F(FileHistoryTest, ClearRecentFilesEndsTheList)
{
    OpenTileSet(*form, dialogs, TileSetIn("sets"));
    form->mnuClearRecent->trigger();
    EXPECT_TRUE(RecentEntries().isEmpty());
    EXPECT_FALSE(form->mnuRecent->menuAction()->isEnabled());
    restartWindow();
    EXPECT_TRUE(RecentEntries().isEmpty());
    EXPECT_EQ(StartFolderOf(form->mnuOpenTileSet), files.path(QStringLiteral("sets"))) << "folders stay";
}

TEST_F(FileHistoryTest, ARomFromTheListOpensTheToolWithIt)
{
    const QString rom = files.file(QStringLiteral("roms/game.gba"), QByteArray(16, '\0'));
    dialogs.queueFile(rom);
    form->Repoint->cmdOpen->click();
    restartWindow();
    ASSERT_EQ(RecentEntries(), QStringList{Entry(1, rom)});
    bool shownWithRom = false;
    // The tool has to run its own event loop inside trigger() for this to work. The timer fires in
    // that loop, looks at the tool and closes it. If the tool did not block, the check below would
    // run before the timer and still find false.
    QTimer::singleShot(0, form.get(), [&] {
        shownWithRom = form->Repoint && form->Repoint->isVisible() && form->Repoint->RomPath == rom &&
                       form->Repoint->Frame1->isEnabled();
        // Closing must not depend on the result above, or a failed check would leave trigger()
        // waiting for the tool.
        if (form->Repoint) form->Repoint->reject();
    });
    form->mnuRecentFile[0]->trigger();
    EXPECT_TRUE(shownWithRom);
}

}  // namespace
}  // namespace quil
