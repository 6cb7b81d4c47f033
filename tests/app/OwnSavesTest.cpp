#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/LiveReload.h"
#include "tilemap/MapFileStatus.h"
#include "convert/CompressionKind.h"
#include "convert/Lz77Compressor.h"
#include "platform/AtomicSave.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "tilemap/MapHistory.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <sys/stat.h>

namespace quil {
namespace {

constexpr int kWait = 5000;
// Past the settle time, with room for a watcher that reports late.
constexpr int kPastSettling = LiveReload::kSettleMilliseconds * 3;

using Bytes = std::vector<std::uint8_t>;

template <typename Condition>
bool WaitFor(Condition condition)
{
    return QTest::qWaitFor(condition, kWait);
}

QByteArray AsArray(const Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

Bytes FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray read = file.readAll();
    return {read.begin(), read.end()};
}

// 4BPP entries naming tiles 0 to 255 in several banks, and length - 2 * cells
// bytes after the last cell.
Bytes MapOfLength(std::size_t length)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        bytes[i] = static_cast<std::uint8_t>(i / 2);
        bytes[i + 1] = static_cast<std::uint8_t>((i / 2 % 3) << 4);
    }
    return bytes;
}

// Another program writes the file: cp replaces its content in place.
bool CopyByAnotherProcess(const QString& from, const QString& to)
{
    return QProcess::execute(QStringLiteral("/bin/cp"), {from, to}) == 0;
}

// A map opened from its own file and painted at cell (2, 2), with the real
// file system watcher following the file.
class OwnSavesTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        OpenTileSet(*form, dialogs, files.bmp(128, 128, QStringLiteral("tiles.bmp")));
        reload = form->findChild<LiveReload*>();
        ASSERT_NE(reload, nullptr);
    }
    void OpenMapFile(const QString& name, const QByteArray& content)
    {
        mapPath = files.file(name, content);
        dialogs.queueFile(mapPath);
        form->mnuOpenTileMap->trigger();
        ASSERT_EQ(form->MapFile->Path(), QFileInfo(mapPath).absoluteFilePath());
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        ASSERT_TRUE(form->History->IsChanged());
        messages = std::make_unique<QSignalSpy>(form->statusBar(), &QStatusBar::messageChanged);
        batches = std::make_unique<QSignalSpy>(reload, &LiveReload::settled);
        dialogs.clearRecords();
    }
    void SaveToOwnFile()
    {
        batches->clear();
        form->mnuSaveTileMap->trigger();
        ASSERT_EQ(form->statusBar()->currentMessage(), QStringLiteral("TileMap was saved successfully!"));
    }
    // The save's own batch is handled, and nothing comes after it.
    void ExpectNothingReadAfterTheSave()
    {
        ASSERT_TRUE(WaitFor([&] { return !batches->isEmpty(); })) << "the save is checked once it settles";
        QTest::qWait(kPastSettling);
        EXPECT_FALSE(reload->settling());
        EXPECT_EQ(Said(QStringLiteral("changed on disk")), 0);
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    }
    int Said(const QString& part) const
    {
        int count = 0;
        for (const QList<QVariant>& message : *messages) count += message[0].toString().contains(part);
        return count;
    }

    TileSetFixtures files;
    LiveReload* reload = nullptr;
    QString mapPath;
    std::unique_ptr<QSignalSpy> messages;
    std::unique_ptr<QSignalSpy> batches;
};

struct SaveCase {
    const char* name;
    std::size_t length;  // of the map's bytes as opened
    int extraBytes;      // 0: the box unticked
    bool compressed;
};

const SaveCase kSaves[] = {
    {"guessable, plain", 1200, 0, false},
    {"guessable, plain, extra bytes", 1200, 16, false},
    {"unguessable, plain", 1201, 0, false},
    {"unguessable, plain, extra bytes", 1201, 16, false},
    {"largest, plain, extra bytes", 8192, 3, false},
    {"guessable, compressed", 2048, 0, true},
    {"unguessable, compressed, extra bytes", 1300, 16, true},
};

// Saving to the map's own file, any number of times and with any save
// settings, leaves the map, its size, the marker and the file as the user
// made them: the save is never read back as another program's change.
TEST_F(OwnSavesTest, SavingToTheOwnFileReadsNothingBackAndWritesTheSameBytesAgain)
{
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.name);
        const Bytes opened = MapOfLength(c.length);
        const QByteArray content = c.compressed ? AsArray(*CompressLz77(opened)) : AsArray(opened);
        dialogs.queueAnswer(AnswerNo);  // an earlier case's map is given up
        OpenMapFile(QStringLiteral("map%1.%2").arg(c.length).arg(c.compressed ? "lz" : "raw"), content);
        form->chkExtraBytes->setChecked(c.extraBytes > 0);
        form->txtExtraBytes->setText(QString::number(c.extraBytes));
        const Bytes map = form->State.TileMapBytes();
        const int width = form->Map().width();
        const int height = form->Map().height();
        const QPoint marker = form->shpTileMap->placed();

        SaveToOwnFile();
        const Bytes firstSave = FileBytes(mapPath);
        ExpectNothingReadAfterTheSave();
        EXPECT_EQ(form->State.TileMapBytes(), map);
        EXPECT_EQ(form->Map().width(), width);
        EXPECT_EQ(form->Map().height(), height);
        EXPECT_EQ(form->shpTileMap->placed(), marker);
        EXPECT_FALSE(form->History->IsChanged());
        ASSERT_EQ(firstSave.size() >= static_cast<std::size_t>(c.extraBytes), true);
        const Bytes extra(firstSave.end() - c.extraBytes, firstSave.end());
        EXPECT_EQ(extra, Bytes(static_cast<std::size_t>(c.extraBytes), 0));
        const Bytes written(firstSave.begin(), firstSave.end() - c.extraBytes);
        if (c.compressed) {
            const DecompressResult unpacked = Decompress(written);
            ASSERT_TRUE(unpacked.ok());
            EXPECT_EQ(unpacked.bytes, map);
        } else {
            EXPECT_EQ(written, map);
        }

        SaveToOwnFile();
        EXPECT_EQ(FileBytes(mapPath), firstSave);
        ExpectNothingReadAfterTheSave();
        EXPECT_EQ(form->State.TileMapBytes(), map);
        EXPECT_EQ(form->shpTileMap->placed(), marker);
    }
}

// A change by another program just after a save, before the save's own
// report has settled, or after it, when the save has replaced the watched
// file, is still followed: also one of the very length the save wrote,
// within the same tick of the file system's clock.
TEST_F(OwnSavesTest, AnotherProgramsWriteJustAfterASaveIsReadAgain)
{
    const struct {
        bool waitForTheSave;
        std::size_t length;
        QSize size;
    } cases[] = {
        {false, 1200, {30, 20}},
        {false, 2048, {32, 32}},
        {true, 1200, {30, 20}},
        {true, 2048, {32, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.waitForTheSave ? "after the save settled, " : "at once, ") +
                     std::to_string(c.length));
        dialogs.queueAnswer(AnswerNo);
        OpenMapFile(QStringLiteral("map.raw"), AsArray(MapOfLength(1200)));
        SaveToOwnFile();
        if (c.waitForTheSave)
            ExpectNothingReadAfterTheSave();
        Bytes theirs = MapOfLength(c.length);
        theirs[1] ^= 0x40;
        ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("theirs.raw"), AsArray(theirs)), mapPath));
        ASSERT_TRUE(WaitFor(
            [&] { return Said(QStringLiteral("The TileMap map.raw was changed on disk and read again.")) == 1; }));
        EXPECT_EQ(form->State.TileMapBytes(), theirs);
        EXPECT_EQ(form->Map().width(), c.size.width());
        EXPECT_EQ(form->Map().height(), c.size.height());
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

// Another program writing the length the editor's save writes keeps the
// map's size: its extra zero bytes are not taken for entries.
TEST_F(OwnSavesTest, AnotherProgramsFileOfTheSavedLengthKeepsTheMapsSize)
{
    OpenMapFile(QStringLiteral("map.raw"), AsArray(MapOfLength(1201)));
    form->chkExtraBytes->setChecked(true);
    form->txtExtraBytes->setText(QStringLiteral("16"));
    SaveToOwnFile();
    ExpectNothingReadAfterTheSave();
    const QPoint marker = form->shpTileMap->placed();
    Bytes theirs = MapOfLength(1201);
    theirs[0] = 0x7F;
    Bytes file = theirs;
    file.resize(1201 + 16, 0);
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("theirs.raw"), AsArray(file)), mapPath));
    ASSERT_TRUE(WaitFor(
        [&] { return Said(QStringLiteral("The TileMap map.raw was changed on disk and read again.")) == 1; }));
    EXPECT_EQ(form->State.TileMapBytes(), theirs);
    EXPECT_EQ(form->Map().width(), 30);
    EXPECT_EQ(form->Map().height(), 20);
    EXPECT_EQ(form->shpTileMap->placed(), marker);
    EXPECT_TRUE(dialogs.messages().empty()) << "no size message for a reload nobody asked for";
}

// A length the guess does not know, taken over unsaved changes by the
// user's choice, brings the size message; without unsaved changes it reads
// silently at the map's size.
TEST_F(OwnSavesTest, TheSizeMessageComesOnlyWhenTheUserTookTheFilesVersion)
{
    OpenMapFile(QStringLiteral("map.raw"), AsArray(MapOfLength(1200)));
    SaveToOwnFile();
    ExpectNothingReadAfterTheSave();
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("odd.raw"), AsArray(MapOfLength(1300))), mapPath));
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("read again")) == 1; }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->Map().width(), 30);

    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    dialogs.queueAnswer(AnswerNo);  // take the file's version
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("odd2.raw"), AsArray(MapOfLength(1400))), mapPath));
    ASSERT_TRUE(WaitFor([&] { return dialogs.messages().size() == 2u; }));
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral("Couldn't guess TileMap's size.\nSet the TileMap size and reload the TileMap"));
    EXPECT_EQ(form->State.TileMapBytes(), MapOfLength(1400));
}

// What takes the file's place right after a save is no map: the map stays
// as it is, unsaved, and the status bar says what happened.
TEST_F(OwnSavesTest, AFileGoneOrUnreadableAfterASaveLeavesTheMapAsItIs)
{
    const struct {
        const char* name;
        std::function<bool(const QString&)> damage;
        const char* said;
    } cases[] = {
        {"folder", [](const QString& path) { return QFile::remove(path) && QDir().mkdir(path); },
         "is no longer a file; the last version read stays shown."},
        {"deleted", [](const QString& path) { return QFile::remove(path); },
         "was deleted; the last version read stays shown."},
        {"pipe",
         [](const QString& path) { return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "stays shown."},
        {"empty", [](const QString& path) { return QFile::resize(path, 0); },
         "was changed on disk but is too small or too big to be a TileMap; the TileMap shown stays."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.queueAnswer(AnswerNo);
        OpenMapFile(QStringLiteral("%1.raw").arg(c.name), AsArray(MapOfLength(1200)));
        SaveToOwnFile();
        const Bytes map = form->State.TileMapBytes();
        ASSERT_TRUE(c.damage(mapPath));
        ASSERT_TRUE(WaitFor([&] { return Said(QString::fromLatin1(c.said)) == 1; }));
        QTest::qWait(kPastSettling);
        EXPECT_EQ(form->State.TileMapBytes(), map);
        EXPECT_EQ(form->Map().width(), 30);
        EXPECT_TRUE(dialogs.messages().empty());
        QFile::remove(mapPath);
        QDir().rmdir(mapPath);
    }
}

// A compressed map's file broken by another program: the map and the format
// its save writes stay, and only the status bar tells.
TEST_F(OwnSavesTest, ABrokenStreamInTheCompressedMapsFileLeavesTheMapAndItsFormat)
{
    OpenMapFile(QStringLiteral("map.lz"), AsArray(*CompressLz77(MapOfLength(2048))));
    SaveToOwnFile();
    const Bytes map = form->State.TileMapBytes();
    Bytes broken = FileBytes(mapPath);
    broken.resize(broken.size() / 2);
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("broken.lz"), AsArray(broken)), mapPath));
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("map.lz was changed on disk but can't be decompressed")) == 1; }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->State.TileMapBytes(), map);
    SaveToOwnFile();
    const DecompressResult saved = Decompress(FileBytes(mapPath));
    ASSERT_TRUE(saved.ok()) << "still saved compressed";
    EXPECT_EQ(saved.bytes, map);
}

// A file deleted after a save and written again later by another program
// is read again once it is back.
TEST_F(OwnSavesTest, AFileDeletedAfterASaveAndWrittenAgainIsReadAgain)
{
    OpenMapFile(QStringLiteral("map.raw"), AsArray(MapOfLength(1200)));
    SaveToOwnFile();
    ASSERT_TRUE(QFile::remove(mapPath));
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("map.raw was deleted")) == 1; }));
    const Bytes theirs = MapOfLength(1280);
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("theirs.raw"), AsArray(theirs)), mapPath));
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("The TileMap map.raw was changed on disk and read again.")) == 1; }));
    EXPECT_EQ(form->State.TileMapBytes(), theirs);
    EXPECT_EQ(form->Map().width(), 32);
    EXPECT_EQ(form->Map().height(), 20);
}

// Every file the editor writes goes through the one atomic save, which notes
// what it wrote: whatever the editor saves to a file it follows (the map, a
// palette, the tile set) is never read back, even content other than what
// was read from it.
TEST_F(OwnSavesTest, NoFileTheEditorSavesIsReadBack)
{
    OpenMapFile(QStringLiteral("map.raw"), AsArray(MapOfLength(1200)));
    const QString palette = files.file(QStringLiteral("title.pal"), "JASC-PAL\r\n0100\r\n1\r\n8 16 24\r\n");
    dialogs.queueFile(palette);
    form->mnuOpenPalette->trigger();
    const QImage tileSet = form->picTileSet->image().copy();
    const Bytes map = form->State.TileMapBytes();
    const struct {
        QString path;
        QByteArray content;
    } saves[] = {
        {files.path(QStringLiteral("tiles.bmp")), TileSetFixtures::BmpBytes(TileSetFixtures::TilePattern(64, 64))},
        {palette, "JASC-PAL\r\n0100\r\n1\r\n248 0 0\r\n"},
        {mapPath, AsArray(MapOfLength(2048))},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.path.toStdString());
        batches->clear();
        QString error;
        ASSERT_TRUE(SaveBytesAtomically(save.path, save.content, error));
        ExpectNothingReadAfterTheSave();
    }
    EXPECT_EQ(form->picTileSet->image(), tileSet);
    EXPECT_EQ(form->State.TileMapBytes(), map);
    EXPECT_EQ(Said(QStringLiteral("read again")), 0);
}

}  // namespace
}  // namespace quil
