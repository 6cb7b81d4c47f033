/*
 * Checks how a tile map reaches its file: which path is written, whether the user is asked, what
 * the bytes are and what state the window is left in. File names and answers are queued beforehand
 * and consumed by the save in order, after which the tests compare the file with a snapshot of the
 * painted map. Failures are provoked with real conditions such as a file held by a child process,
 * pipes, a size limit or missing permissions, and each has to leave the old content and the
 * unsaved state alone. The last fixture covers the text box that sets how many zero bytes are
 * appended.
 */
#include "MapTest.h"

#include "tilemap/MapFileStatus.h"
#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapSaving.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTest>

#include "support/HostileFiles.h"

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

namespace quil {
namespace {

// Shared by the tests that expect this text, and by the one that waits for it to disappear.
const QString kSaved = QStringLiteral("TileMap was saved successfully!");

// Starts with a painted map that belongs to no file, so a save has to ask for a path.
class SaveTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // Tile 0x155, palette 9 and both flips give the cell value 0x9D55, stored as 55 9D. Every
        // part of a cell is nonzero, so a lost field would show in the file.
        SelectBrush(0x155, 9, true, true);
        // The three presses are at (0, 0), (100, 50) and (239, 119). With 8-pixel cells these are
        // columns 0, 12 and 29 in rows 0, 6 and 14, so the first and last columns are covered.
        for (int x : {0, 100, 239})
            picTileMap_MouseDown(*form, 1, 0, x, x / 2);
        map = Bytes();
    }
    // Save TileMap on a map without a file: it asks for one.
    void Save(const QString& path)
    {
        // The path must be queued first, because the click runs the whole save, dialog included,
        // before it returns.
        dialogs.queueFile(path);
        mnuSaveTileMap_Click(*form);
    }
    QString SaidInStatusBar() const { return form->statusBar()->currentMessage(); }
    // The map's bytes as they were after painting, which is what a saved file is compared with.
    std::vector<std::uint8_t> map;
};

// The state of the check box, the text in the count box, and the number of zeros that should
// follow the map in the file.
struct ExtraCase {
    bool ticked;
    const char* count;
    std::size_t zeros;
};

class ExtraBytesTest : public SaveTest, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraBytesTest, FileIsTheMapAndTheTickedZeros)
{
    const ExtraCase c = GetParam();
    form->chkExtraBytes->setChecked(c.ticked);
    form->txtExtraBytes->setText(QString::fromLatin1(c.count));
    const QString path = PathOf(QStringLiteral("map.raw"));
    Save(path);

    std::vector<std::uint8_t> expected = map;
    // Growing the vector appends zeros behind the map's bytes, so the order, map first and padding
    // last, is checked too.
    expected.resize(map.size() + c.zeros, 0);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_TRUE(form->State.TileMapSaved);
    EXPECT_EQ(form->State.TileMapPath, path);
    // The padding follows the number typed even when the box is not ticked: with unticked 16 it
    // holds 16 bytes while the file gets none. An empty text converts to 0.
    EXPECT_EQ(form->State.PadBytes.size(), QString::fromLatin1(c.count).toUInt());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(SaidInStatusBar(), kSaved);
}

// 999999 is the largest number the six-digit box accepts. The empty text stands for a box that was
// cleared and not yet left.
INSTANTIATE_TEST_SUITE_P(Counts, ExtraBytesTest,
                         ::testing::Values(ExtraCase{true, "16", 16}, ExtraCase{true, "0", 0},
                                           ExtraCase{false, "16", 0}, ExtraCase{true, "", 0},
                                           ExtraCase{true, "999999", 999999}));

TEST_F(SaveTest, TheDialogAsksForARawOrTmapFile)
{
    Save(PathOf(QStringLiteral("map.raw")));
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests()[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.title, QStringLiteral("Save TileMap File As..."));
    // A map that has no file yet has no name to suggest.
    EXPECT_TRUE(request.fileName.isEmpty());
    ASSERT_EQ(request.filters.size(), 3u);
    EXPECT_EQ(request.filters[0].description, QStringLiteral("RAW Tilemap File (*.raw)"));
    EXPECT_EQ(request.filters[1].patterns, QStringList{QStringLiteral("*.tmap")});
    // The options are bit flags, so each is tested on its own and further ones may be set.
    EXPECT_TRUE(request.options & OverwritePrompt);
    EXPECT_TRUE(request.options & PathMustExist);
}

TEST_F(SaveTest, SavingOverALongerFileLeavesOnlyTheMap)
{
    // 8192 bytes of 0xEE are far more than the map needs. If the save wrote over the start without
    // cutting the rest, the tail would remain and the comparison would fail.
    const QString path = WriteFile(QStringLiteral("long.raw"), std::vector<std::uint8_t>(8192, 0xEE));
    Save(path);
    EXPECT_EQ(ReadFile(path), map);
}

TEST_F(SaveTest, CancellingWritesNothing)
{
    dialogs.queueCancel();
    mnuSaveTileMap_Click(*form);
    EXPECT_FALSE(form->State.TileMapSaved);
    EXPECT_TRUE(form->State.TileMapPath.isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(SaidInStatusBar().isEmpty());
}

// The success stays in the status bar for five seconds, then goes.
TEST_F(SaveTest, TheSuccessShowsForFiveSeconds)
{
    // Started before the save, so the measured time includes the save itself and can only be
    // longer than the time the text was visible.
    QElapsedTimer shown;
    shown.start();
    Save(PathOf(QStringLiteral("map.raw")));
    ASSERT_EQ(SaidInStatusBar(), kSaved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SaidInStatusBar().isEmpty(); }, 7000));
    // The status bar's timer is a coarse one, which may fire up to 5% early.
    EXPECT_GE(shown.elapsed(), 4750);
}

// A child process holding the file open, until the test ends.
class FileHolder {
public:
    // The shell opens the file for reading as descriptor 3, prints a word and then replaces itself
    // by sleep, which inherits the descriptor. The path is passed as $0 and not pasted into the
    // script, so spaces or quotes in it do no harm.
    explicit FileHolder(const QString& path)
    {
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; echo held; exec sleep 60"), path});
        // The word is printed after the file was opened, so output means that the file is held. If
        // opening fails the shell ends without output and ready stays false, which is why tests
        // assert it first.
        ready = process.waitForReadyRead(10000);
    }
    ~FileHolder()
    {
        // Because of the exec, this kills the process that holds the descriptor and not just a
        // parent shell. Waiting afterwards lets the process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
    bool ready = false;
};

TEST_F(SaveTest, FileInUseAsksForAnotherLocation)
{
    const std::vector<std::uint8_t> old(50, 0x11);
    const QString held = WriteFile(QStringLiteral("held.raw"), old);
    FileHolder holder(held);
    ASSERT_TRUE(holder.ready);

    const QString other = PathOf(QStringLiteral("other.raw"));
    // The queue plays a user who picks the held file, agrees to choose another place, picks the
    // held file again, agrees again and then picks a free one. That makes three dialogs and two
    // messages, so the save has to loop and not give up after one retry.
    dialogs.queueFile(held);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(held);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(other);
    mnuSaveTileMap_Click(*form);

    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("ERROR"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The file you want to save to is currently in use.\n"
                             "Close the file or program it's opened in and try again.\n\n"
                             "Or, do you want to select a new location to save to?"));
    EXPECT_EQ(SaidInStatusBar(), kSaved);
    EXPECT_EQ(dialogs.fileRequests().size(), 3u);
    // The held file was chosen twice and still has its old bytes.
    EXPECT_EQ(ReadFile(held), old);
    EXPECT_EQ(ReadFile(other), map);
    EXPECT_TRUE(form->State.TileMapSaved);
}

TEST_F(SaveTest, NoAtTheInUseMessageWritesNothing)
{
    const std::vector<std::uint8_t> old(50, 0x11);
    const QString held = WriteFile(QStringLiteral("held.raw"), old);
    FileHolder holder(held);
    ASSERT_TRUE(holder.ready);
    dialogs.queueFile(held);
    dialogs.queueAnswer(AnswerNo);
    mnuSaveTileMap_Click(*form);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(form->State.LastAnswer, AnswerNo);
    EXPECT_EQ(ReadFile(held), old);
    EXPECT_FALSE(form->State.TileMapSaved);
}

// The ASSERT protects the reads of the first message, but it leaves this helper and not the
// calling test. Callers need cleared records and a TileMapSaved that was false before the save, or
// the checks would pick up an earlier result.
void ExpectWriteFailure(const ScriptedDialogs& dialogs, const frmMain& form)
{
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileMap couldn't be saved to this file.\n"
                             "Check that the folder and the file may be written to; the file was left as it was."));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("ERROR"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);
    EXPECT_FALSE(form.State.TileMapSaved);
}

TEST_F(SaveTest, FolderThatVanishedIsAFailedWrite)
{
    const QString gone = PathOf(QStringLiteral("gone"));
    // Making and removing the folder yields a path whose parent certainly does not exist.
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_TRUE(QDir().rmdir(gone));
    Save(gone + QStringLiteral("/map.raw"));
    ExpectWriteFailure(dialogs, *form);
    // The save must not create the missing folder on its own.
    EXPECT_FALSE(QFileInfo::exists(gone));
}

// A folder chosen as the target stays a folder with its content.
TEST_F(SaveTest, FolderAsTargetIsAFailedWrite)
{
    const QString target = PathOf(QStringLiteral("folder.raw"));
    ASSERT_TRUE(QDir().mkdir(target));
    const std::vector<std::uint8_t> inside(20, 0x33);
    // A file inside makes it visible if the folder were emptied or replaced.
    const QString insidePath = WriteFile(QStringLiteral("folder.raw/inside.raw"), inside);
    Save(target);
    ExpectWriteFailure(dialogs, *form);
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(ReadFile(insidePath), inside);
}

// Saving onto a pipe, socket or folder, or a link to one, fails at once
// with the save's own message, and the node stays what it was: the atomic
// replacement would swap it for a regular file.
TEST_F(SaveTest, NodesThatAreNoFilesAreFailedWritesAndStayAsTheyWere)
{
    HostileFiles hostile;
    const std::string linkToPipe = hostile.Path("link.raw");
    // The link's target is relative and so resolves within the link's own folder. The pipe it
    // names is made only in the list below, which symlink allows.
    ASSERT_EQ(::symlink("pipe.raw", linkToPipe.c_str()), 0);
    const struct {
        std::string path;
        // Receives the result of lstat and tells whether the node still has its original type. The
        // lambdas capture nothing, so they convert to plain function pointers.
        bool (*stillThere)(const struct stat&);
    } targets[] = {
        {hostile.Make(HostileKind::Fifo, "pipe.raw"), [](const struct stat& s) { return S_ISFIFO(s.st_mode); }},
        {hostile.Socket("socket.raw"), [](const struct stat& s) { return S_ISSOCK(s.st_mode); }},
        {hostile.Make(HostileKind::Folder, "folder.raw"), [](const struct stat& s) { return S_ISDIR(s.st_mode); }},
        {linkToPipe, [](const struct stat& s) { return S_ISLNK(s.st_mode); }},
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target.path);
        ASSERT_FALSE(target.path.empty());
        dialogs.clearRecords();
        // Reset for each target, so a value left by an earlier one cannot hide or fake a failure.
        form->State.TileMapSaved = false;
        // Opening a pipe for writing can block until a reader appears, so the save is timed. One
        // that waited on the pipe would exceed the bound below.
        const auto took = TimeFreeingFifo(target.path, [&] { Save(QFile::decodeName(target.path.c_str())); });
        EXPECT_LT(took.count(), 1000);
        ExpectWriteFailure(dialogs, *form);
        struct stat status {};
        // lstat looks at the link itself. With stat the last target would be reported as the pipe
        // behind it.
        ASSERT_EQ(::lstat(target.path.c_str(), &status), 0);
        EXPECT_TRUE(target.stillThere(status));
    }
    // The nodes made here are not regular files, and links are filtered out, so the list holds
    // only files the failed saves created, hidden ones included.
    EXPECT_TRUE(QDir(QString::fromStdString(hostile.Path(""))).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks).isEmpty())
        << "no temporary file is left behind";
}

// A write that fails halfway (here: the file size limit) leaves the old
// file whole, since the new content goes to a temporary file first.
TEST_F(SaveTest, FailedWriteKeepsTheOldFile)
{
    const std::vector<std::uint8_t> old(8192, 0x22);
    const QString path = WriteFile(QStringLiteral("old.raw"), old);
    form->chkExtraBytes->setChecked(true);
    // 1200 map bytes and 5000 zeros make 6200, which is over the limit of 4096 set below, so the
    // write starts and then fails partway.
    form->txtExtraBytes->setText(QStringLiteral("5000"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is crossed. Ignored, it lets the
    // write return an error that the save can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering just the soft limit allows it to be raised again afterwards without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(path);
    // The limit applies to the whole test process, so it is lifted right after the save, before
    // any check can fail and write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ExpectWriteFailure(dialogs, *form);
    EXPECT_EQ(ReadFile(path).size(), old.size());
    EXPECT_EQ(ReadFile(path), old);
    // The filter matches names that contain old.raw, so a temporary file named after the target
    // would be counted as a second one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("old.raw")).size(), 1);
}

// A map opened from a file, then painted: Save TileMap writes that file.
class KnownFileSaveTest : public SaveTest {
protected:
    void SetUp() override
    {
        // The base class leaves a painted, unsaved map, which is why opening a file next brings up
        // the question answered with No.
        SaveTest::SetUp();
        opened = WriteFile(QStringLiteral("opened.raw"), std::vector<std::uint8_t>(1200, 0));
        dialogs.queueAnswer(AnswerNo);  // the painted map is given up
        OpenMap(opened);
        SelectBrush(0x155, 9, true, true);
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
        // Replaces the base class's snapshot: the map is now the opened zeros with one painted
        // cell at column 12, row 6.
        map = Bytes();
        dialogs.clearRecords();
    }
    // The map's file name as shown in the window, followed by a star while there are unsaved
    // changes, and empty when the map has no file.
    QString FileLabel() const { return form->findChild<QLabel*>(QStringLiteral("lblMapFile"))->text(); }
    QString opened;
};

TEST_F(KnownFileSaveTest, SaveWritesTheMapsOwnFileWithoutADialog)
{
    EXPECT_EQ(FileLabel(), QStringLiteral("opened.raw *"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(ReadFile(opened), map);
    EXPECT_EQ(SaidInStatusBar(), kSaved);
    EXPECT_TRUE(form->State.TileMapSaved);
    EXPECT_FALSE(form->History->IsChanged());
    EXPECT_EQ(FileLabel(), QStringLiteral("opened.raw"));
}

// Save As always asks; the file it writes is the map's file from then on.
TEST_F(KnownFileSaveTest, SaveAsAsksAndMakesTheNewFileTheMaps)
{
    const QString copy = PathOf(QStringLiteral("copy.tmap"));
    dialogs.queueFile(copy);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("Save TileMap File As..."));
    EXPECT_EQ(ReadFile(copy), map);
    // The file opened first keeps its zeros, as Save As writes to the new path alone.
    EXPECT_EQ(ReadFile(opened), std::vector<std::uint8_t>(1200, 0));
    EXPECT_EQ(FileLabel(), QStringLiteral("copy.tmap"));

    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    form->mnuSaveTileMap->trigger();
    // The records still hold the one Save As request, so the same count means that the plain save
    // did not ask.
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(ReadFile(copy), Bytes());
}

// A new tile set or colour mode starts a map of no file: the next save asks.
TEST_F(KnownFileSaveTest, ANewMapHasNoFileToSaveTo)
{
    // Tells whether a save opens the file dialog. The queued cancel makes a dialog end without
    // writing, so the probe leaves the files alone when it asks.
    const auto saveAsks = [&] {
        dialogs.clearRecords();
        dialogs.queueCancel();
        form->mnuSaveTileMap->trigger();
        return dialogs.fileRequests().size() == 1;
    };
    OpenTileSet(*form, dialogs, tileSets.bmp(128, 128));
    EXPECT_TRUE(saveAsks());
    EXPECT_EQ(FileLabel(), QString());

    OpenMap(opened);
    // Here the save does write, but the map was just read from this file, so the 1200 zeros
    // checked at the end stay the same.
    ASSERT_FALSE(saveAsks()) << "opened again: the file is known";
    SwitchTo8Bpp();
    EXPECT_TRUE(saveAsks());
    EXPECT_EQ(ReadFile(opened), std::vector<std::uint8_t>(1200, 0));
}

// A map emptied at the missing-tile question is not the file's map: a save
// asks where to write it, and the file keeps what it held.
TEST_F(KnownFileSaveTest, AMapEmptiedInsteadOfReadIsNoLongerItsFiles)
{
    dialogs.queueAnswer(AnswerNo);  // the painted map is given up
    // 16 by 16 pixels hold four tiles, 0 to 3, so half of the cells written below name a tile that
    // does not exist.
    LoadTileSet(16, 16);
    std::vector<std::uint8_t> missing;
    for (int k = 0; k < 600; ++k)
        missing.insert(missing.end(), {static_cast<std::uint8_t>(k % 8), 0x00});  // tiles 4 to 7 are missing
    const QString path = WriteFile(QStringLiteral("missing.raw"), missing);
    dialogs.queueAnswer(AnswerNo);  // the missing tiles are not replaced
    OpenMap(path);
    ASSERT_EQ(Bytes(), std::vector<std::uint8_t>(1200, 0));
    EXPECT_EQ(FileLabel(), QString());

    dialogs.clearRecords();
    dialogs.queueCancel();
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);
    // Had the emptied map kept the file's name, Ctrl+S would have replaced these bytes by zeros
    // without asking.
    EXPECT_EQ(ReadFile(path), missing);
}

// Undoing an open gives the map back with its own file: a save then writes
// that file, never the one opened after it.
TEST_F(KnownFileSaveTest, UndoingAnOpenGivesBackTheMapsOwnFile)
{
    std::vector<std::uint8_t> otherBytes;
    for (int k = 0; k < 600; ++k)
        otherBytes.insert(otherBytes.end(), {0x01, 0x00});  // tile 1 everywhere
    const QString other = WriteFile(QStringLiteral("other.raw"), otherBytes);
    dialogs.queueAnswer(AnswerNo);  // the painted map is not saved first
    dialogs.queueFile(other);
    form->mnuOpenTileMap->trigger();
    ASSERT_EQ(FileLabel(), QStringLiteral("other.raw"));

    // The undo has to restore three things together: the cells, the file name and the unsaved
    // star.
    form->mnuUndo->trigger();
    EXPECT_EQ(Bytes(), map);
    EXPECT_EQ(FileLabel(), QStringLiteral("opened.raw *"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(opened), map);
    EXPECT_EQ(ReadFile(other), otherBytes);

    form->mnuRedo->trigger();
    EXPECT_EQ(Bytes(), otherBytes);
    // The start alone is compared, so the check holds with or without the star.
    EXPECT_TRUE(FileLabel().startsWith(QStringLiteral("other.raw"))) << FileLabel().toStdString();
}

TEST_F(KnownFileSaveTest, AHeldFileOffersAnotherPlace)
{
    FileHolder holder(opened);
    ASSERT_TRUE(holder.ready);
    // No comes first because it leaves the map unsaved and tied to the held file, which is the
    // state the Yes round needs. After Yes the map would be saved and belong to the other file.
    for (const int answer : {AnswerNo, AnswerYes}) {
        SCOPED_TRACE(answer);
        dialogs.clearRecords();
        const QString other = PathOf(QStringLiteral("other.raw"));
        dialogs.queueAnswer(answer);
        if (answer == AnswerYes)
            dialogs.queueFile(other);
        form->mnuSaveTileMap->trigger();

        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("ERROR"));
        EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
        EXPECT_TRUE(dialogs.messages()[0].text.startsWith(
            QStringLiteral("The file you want to save to is currently in use.")));
        EXPECT_EQ(ReadFile(opened), std::vector<std::uint8_t>(1200, 0));
        EXPECT_EQ(dialogs.fileRequests().size(), answer == AnswerYes ? 1u : 0u);
        // Declining leaves the changes unsaved, while saving elsewhere clears them.
        EXPECT_EQ(form->History->IsChanged(), answer == AnswerNo);
        if (answer == AnswerYes) {
            EXPECT_EQ(ReadFile(other), map);
        }
    }
}

// The file's folder removed, or the file made read-only, since it was
// opened: the save fails with its message and the map stays unsaved.
TEST_F(KnownFileSaveTest, AFileThatCannotBeWrittenIsAFailedSave)
{
    struct Case {
        const char* name;
        // Makes the given file unwritable after the map has been tied to it. An ASSERT inside
        // leaves the lambda and not the test, though it still marks the test as failed.
        std::function<void(const QString& path)> spoil;
    };
    const Case cases[] = {
        {"folder gone",
         [](const QString& path) {
             // rmdir removes empty folders only, so the file has to go first.
             QFile::remove(path);
             ASSERT_TRUE(QDir().rmdir(QFileInfo(path).absolutePath()));
         }},
        {"read-only file",
         [](const QString& path) { ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrapping one side in std::string compares the text. Two char pointers would be compared
        // by address.
        if (c.name == std::string("read-only file") && geteuid() == 0) {
            continue;  // the superuser writes read-only files all the same
        }
        QTemporaryDir own;
        const QString path = own.filePath(QStringLiteral("map.raw"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1200, '\x11'));
        file.close();
        // Ties the painted map to this file without opening it, so the changes stay pending and
        // the save goes straight to the file.
        form->MapFile->SetFile(path);
        c.spoil(path);
        dialogs.clearRecords();
        form->mnuSaveTileMap->trigger();
        ExpectWriteFailure(dialogs, *form);
        EXPECT_TRUE(dialogs.fileRequests().empty());
        EXPECT_TRUE(form->History->IsChanged());
        EXPECT_EQ(FileLabel(), QStringLiteral("map.raw *"));
        // In the first case file and folder are gone, so the content can be compared in the
        // read-only case alone.
        if (QFileInfo::exists(path)) {
            EXPECT_EQ(ReadFile(path), std::vector<std::uint8_t>(1200, 0x11));
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

class ExtraBytesBoxTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        form->activateWindow();
        // Focus events reach widgets only in an active window. Without this wait, leaving the box
        // might not be noticed in the test of the empty text.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        box = form->txtExtraBytes;
        box->setFocus();
        box->selectAll();
        // With everything selected, one Backspace empties the box, so each test starts from no
        // text whatever the default was.
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    TextBox* box = nullptr;
};

TEST_F(ExtraBytesBoxTest, TakesAtMostSixTypedDigits)
{
    // The keys contain the digits 1 to 7. Letters, the dash and the space are ignored, and the
    // seventh digit is refused because six are already there.
    QTest::keyClicks(box, QStringLiteral("1a2-3 x4567"));
    EXPECT_EQ(box->text(), QStringLiteral("123456"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
}

TEST_F(ExtraBytesBoxTest, EmptyBecomesZeroOnLeaving)
{
    EXPECT_TRUE(box->text().isEmpty());
    // Moving the focus to another control is what counts as leaving. Until then the box may stay
    // empty.
    form->chkExtraBytes->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("0"));
}

// Pasted text keeps only its digits, at most six of them.
TEST_F(ExtraBytesBoxTest, PastedTextKeepsOnlyItsDigits)
{
    for (const auto& [pasted, kept] : {std::pair{"1x2y3", "123"}, std::pair{"abc", ""},
                                       std::pair{"-12", "12"}, std::pair{"1234567", "123456"}}) {
        box->clear();
        // insert() puts the whole text in at once, as pasting does, instead of key by key. From
        // "1234567" the first six digits remain, and "-12" loses its sign.
        box->insert(QString::fromLatin1(pasted));
        EXPECT_EQ(box->text(), QString::fromLatin1(kept)) << pasted;
    }
}

}  // namespace
}  // namespace quil
