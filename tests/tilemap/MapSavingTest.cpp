#include "MapTest.h"

#include "platform/TextBox.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapSaving.h"

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QTest>

#include "support/HostileFiles.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

namespace quil {
namespace {

const QString kSaved = QStringLiteral("TileMap was saved successfully!");

class SaveTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        SelectBrush(0x155, 9, true, true);
        for (int x : {0, 100, 239})
            picTileMap_MouseDown(*form, 1, 0, x, x / 2);
        map = Bytes();
    }
    void Save(const QString& path)
    {
        dialogs.queueFile(path);
        mnuSaveTileMap_Click(*form);
    }
    std::vector<std::uint8_t> map;
};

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
    expected.resize(map.size() + c.zeros, 0);
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_TRUE(form->State.TileMapSaved);
    EXPECT_EQ(form->State.TileMapPath, path);
    EXPECT_EQ(form->State.PadBytes.size(), QString::fromLatin1(c.count).toUInt());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kSaved);
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
}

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
    EXPECT_TRUE(request.fileName.isEmpty());
    ASSERT_EQ(request.filters.size(), 3u);
    EXPECT_EQ(request.filters[0].description, QStringLiteral("RAW Tilemap File (*.raw)"));
    EXPECT_EQ(request.filters[1].patterns, QStringList{QStringLiteral("*.tmap")});
    EXPECT_TRUE(request.options & OverwritePrompt);
    EXPECT_TRUE(request.options & PathMustExist);
}

TEST_F(SaveTest, SavingOverALongerFileLeavesOnlyTheMap)
{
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
}

// A child process holding the file open, until the test ends.
class FileHolder {
public:
    explicit FileHolder(const QString& path)
    {
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; echo held; exec sleep 60"), path});
        ready = process.waitForReadyRead(10000);
    }
    ~FileHolder()
    {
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
    dialogs.queueFile(held);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(held);
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(other);
    mnuSaveTileMap_Click(*form);

    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("ERROR"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The file you want to save to is currently in use.\n"
                             "Close the file or program it's opened in and try again.\n\n"
                             "Or, do you want to select a new location to save to?"));
    EXPECT_EQ(dialogs.messages()[2].text, kSaved);
    EXPECT_EQ(dialogs.fileRequests().size(), 3u);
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
    ASSERT_TRUE(QDir().mkdir(gone));
    ASSERT_TRUE(QDir().rmdir(gone));
    Save(gone + QStringLiteral("/map.raw"));
    ExpectWriteFailure(dialogs, *form);
    EXPECT_FALSE(QFileInfo::exists(gone));
}

// A folder chosen as the target stays a folder with its content.
TEST_F(SaveTest, FolderAsTargetIsAFailedWrite)
{
    const QString target = PathOf(QStringLiteral("folder.raw"));
    ASSERT_TRUE(QDir().mkdir(target));
    const std::vector<std::uint8_t> inside(20, 0x33);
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
    ASSERT_EQ(::symlink("pipe.raw", linkToPipe.c_str()), 0);
    const struct {
        std::string path;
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
        form->State.TileMapSaved = false;
        const auto took = TimeFreeingFifo(target.path, [&] { Save(QFile::decodeName(target.path.c_str())); });
        EXPECT_LT(took.count(), 1000);
        ExpectWriteFailure(dialogs, *form);
        struct stat status {};
        ASSERT_EQ(::lstat(target.path.c_str(), &status), 0);
        EXPECT_TRUE(target.stillThere(status));
    }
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
    form->txtExtraBytes->setText(QStringLiteral("5000"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ExpectWriteFailure(dialogs, *form);
    EXPECT_EQ(ReadFile(path).size(), old.size());
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("old.raw")).size(), 1);
}

class ExtraBytesBoxTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        box = form->txtExtraBytes;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    TextBox* box = nullptr;
};

TEST_F(ExtraBytesBoxTest, TakesAtMostSixTypedDigits)
{
    QTest::keyClicks(box, QStringLiteral("1a2-3 x4567"));
    EXPECT_EQ(box->text(), QStringLiteral("123456"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12345"));
}

TEST_F(ExtraBytesBoxTest, EmptyBecomesZeroOnLeaving)
{
    EXPECT_TRUE(box->text().isEmpty());
    form->chkExtraBytes->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("0"));
}

// Pasted text keeps only its digits, at most six of them.
TEST_F(ExtraBytesBoxTest, PastedTextKeepsOnlyItsDigits)
{
    for (const auto& [pasted, kept] : {std::pair{"1x2y3", "123"}, std::pair{"abc", ""},
                                       std::pair{"-12", "12"}, std::pair{"1234567", "123456"}}) {
        box->clear();
        box->insert(QString::fromLatin1(pasted));
        EXPECT_EQ(box->text(), QString::fromLatin1(kept)) << pasted;
    }
}

}  // namespace
}  // namespace quil
