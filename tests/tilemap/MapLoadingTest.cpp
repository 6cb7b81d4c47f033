/*
 * Opens map files of many lengths and conditions and checks which are accepted, what size the map
 * takes and which message appears. OpenMap takes a path through the scripted open dialog; the load
 * then judges the length, reads the bytes and redraws. A length that matches a known size sets the
 * map's size, another length within the bounds keeps the current size and says so, and a refused
 * or unreadable file leaves the map's bytes alone. Messages add up in the dialog record, so a test
 * that loads repeatedly clears it before each load.
 */
#include "MapTest.h"

#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapLoading.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>

#include <optional>

namespace quil {
namespace {

// The checks compare the whole text, so the wording and line breaks have to match what the window
// shows exactly.
const QString kRefusal = QStringLiteral("I'm confused...\nThis file is to small or to big to be a TileMap!");
const QString kNotGuessed =
    QStringLiteral("Couldn't guess TileMap's size.\nSet the TileMap size and reload the TileMap");

// An accepted case without a guessed size expects the not-guessed message; a refused case has no
// guessed size either.
struct LengthCase {
    bool fourBpp;
    int length;
    bool accepted;
    std::optional<QSize> guessed;  // cells
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the namespace of
// LengthCase. It names a failing case by mode and length instead of raw bytes.
void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << (c.fourBpp ? "4BPP " : "8BPP ") << c.length << " bytes";
}

class MapLengthTest : public MapTest, public ::testing::WithParamInterface<LengthCase> {};

// The bounds and the size guess of both modes: a guessed file gives the map
// its size, an unguessed one is laid out at the current 30 x 20 after the
// information message, a refused one changes nothing after the refusal.
TEST_P(MapLengthTest, GuessesOrRefusesByLength)
{
    const LengthCase c = GetParam();
    // The mode has to be set before the file is opened, because the same length means different
    // things: 2048 bytes are 32 x 32 cells in 4BPP and 64 x 32 in 8BPP.
    if (!c.fourBpp) {
        LoadTileSet(128, 128);
        SwitchTo8Bpp();
    }
    // Taken after the mode switch, so that a refused file is compared with the map as it stood
    // just before the load.
    const std::vector<std::uint8_t> before = Bytes();
    std::vector<std::uint8_t> content(c.length);
    for (int i = 0; i < c.length; ++i)
        content[i] = static_cast<std::uint8_t>(i % 7);  // tiles 0 to 6, palette 0, no flip
    OpenMap(WriteFile(QStringLiteral("map.raw"), content));

    // Refused and unguessed files both leave the map at 30 x 20, so one fallback serves the two
    // kinds.
    const QSize size = c.guessed.value_or(QSize(30, 20));
    EXPECT_EQ(form->picTileMap->size(), size * 8);
    // The caption has to be back to its base text whichever way the load ended.
    EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
    if (!c.accepted) {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, kRefusal);
        EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Question);
        EXPECT_EQ(dialogs.messages()[0].title, form->State.BaseCaption);
        EXPECT_EQ(Bytes(), before);
        // The remaining checks describe a loaded file and would fail for a refused one, whose
        // bytes never reach the map.
        return;
    }
    EXPECT_EQ(Bytes(), content);
    if (c.guessed) {
        EXPECT_TRUE(dialogs.messages().empty());
    } else {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, kNotGuessed);
        EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Information);
        EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    }
    EXPECT_EQ(form->frmSize->title(), QStringLiteral("TileMap (%1, %2)").arg(size.width()).arg(size.height()));
}

// The limits are 128 to 8192 bytes in 4BPP and 64 to 4096 in 8BPP, each tried on both sides. An
// odd 1201 bytes in 4BPP is accepted but not guessed, and 1200 bytes, which make 30 x 20 in 4BPP,
// match no size in 8BPP.
INSTANTIATE_TEST_SUITE_P(
    Lengths, MapLengthTest,
    ::testing::Values(LengthCase{true, 1200, true, QSize(30, 20)}, LengthCase{true, 1280, true, QSize(32, 20)},
                      LengthCase{true, 2048, true, QSize(32, 32)}, LengthCase{true, 4096, true, QSize(64, 32)},
                      LengthCase{true, 8192, true, QSize(64, 64)}, LengthCase{true, 0, false, {}},
                      LengthCase{true, 127, false, {}}, LengthCase{true, 8193, false, {}},
                      LengthCase{true, 128, true, {}}, LengthCase{true, 1201, true, {}},
                      LengthCase{false, 600, true, QSize(30, 20)}, LengthCase{false, 640, true, QSize(32, 20)},
                      LengthCase{false, 1024, true, QSize(32, 32)}, LengthCase{false, 2048, true, QSize(64, 32)},
                      LengthCase{false, 4096, true, QSize(64, 64)}, LengthCase{false, 8192, false, {}},
                      LengthCase{false, 63, false, {}}, LengthCase{false, 64, true, {}},
                      LengthCase{false, 1200, true, {}}));

TEST_F(MapTest, LoadingShowsInTheCaptionAndPutsTheMarkerHome)
{
    // Painting cell (5, 5) first moves the marker away from home, so its return can be seen.
    picTileMap_MouseDown(*form, 1, 0, 40, 40);
    QString captionDuringMessage;
    // Runs while the message is open, the one moment when the loading caption can be observed;
    // afterwards the base caption is back.
    dialogs.whileOpen = [&] { captionDuringMessage = form->windowTitle(); };
    // Ten bytes are below the minimum, so this load is refused, and the marker still goes home.
    OpenMap(WriteFile(QStringLiteral("short.raw"), std::vector<std::uint8_t>(10)));
    EXPECT_EQ(captionDuringMessage, form->State.BaseCaption + QStringLiteral(" - Loading..."));
    EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
    EXPECT_EQ(form->shpTileMap->pos(), QPoint(-1, -1));
    EXPECT_TRUE(form->State.SkipClearConfirm);
}

TEST_F(MapTest, CancellingTheDialogChangesNothing)
{
    // The earlier path lets the test see that cancelling empties the stored path, although the map
    // itself is untouched.
    form->State.TileMapPath = QStringLiteral("earlier.raw");
    const std::vector<std::uint8_t> before = Bytes();
    dialogs.queueCancel();
    mnuOpenTileMap_Click(*form);
    EXPECT_TRUE(form->State.TileMapPath.isEmpty());
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("Open a TileMap File..."));
    ASSERT_EQ(dialogs.fileRequests()[0].filters.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests()[0].filters[0].description, QStringLiteral("RAW & TileMap Files (*.raw, *.tmap)"));
}

// With the map set to 20 x 10 first, a 400-byte file fills it exactly.
TEST_F(MapTest, UnguessedFileFillsTheCurrentSize)
{
    // A length of 400 matches no known size in 4BPP, so the width of 20 set here decides the
    // layout: entry 20 starts the second row and entry 199 fills cell (19, 9).
    SetMap(20, 10, std::vector<std::uint8_t>(400));
    std::vector<std::uint8_t> content;
    for (int k = 0; k < 200; ++k) {
        const std::vector<std::uint8_t> entry = EntryBytes(k);
        content.insert(content.end(), entry.begin(), entry.end());
    }
    OpenMap(WriteFile(QStringLiteral("twenty.raw"), content));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kNotGuessed);
    EXPECT_EQ(form->picTileMap->size(), QSize(160, 80));
    EXPECT_EQ(Cell(0, 0), Tile(0));
    EXPECT_EQ(Cell(19, 0), Tile(19));
    EXPECT_EQ(Cell(0, 1), Tile(20));
    EXPECT_EQ(Cell(19, 9), Tile(199));
}

// A file that cannot be read, or is no file at all, gets its own message and
// leaves the map as it was.
TEST_F(MapTest, UnreadableFileIsReportedAndChangesNothing)
{
    const QString folderPath = PathOf(QStringLiteral("sub.raw"));
    // A folder exists but cannot be read as a file, so it takes another way to fail than the
    // missing path does.
    ASSERT_TRUE(QDir().mkdir(folderPath));
    for (const QString& path : {PathOf(QStringLiteral("missing.raw")), folderPath}) {
        // Without this the second pass would count two messages and look at the first one again.
        dialogs.clearRecords();
        const std::vector<std::uint8_t> before = Bytes();
        OpenMap(path);
        ASSERT_EQ(dialogs.messages().size(), 1u) << path.toStdString();
        EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("ERROR"));
        EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Stop);
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
    }
}

// Whatever the dialog hands over: the load returns at once with the message
// of its kind, and the map stays as it was, bytes and picture.
TEST_F(MapTest, HostilePathsAreReportedAtOnceAndChangeNothing)
{
    const QString unreadable = QStringLiteral("The TileMap file couldn't be read.\n"
                                              "It may have been moved, or another program may be holding it.");
    // Bytes that are not all zero let the checks tell an unchanged map from one that was emptied.
    std::vector<std::uint8_t> good(1200);
    for (std::size_t i = 0; i < good.size(); ++i)
        good[i] = static_cast<std::uint8_t>(i % 5);
    SetMap(30, 20, good);
    HostileFiles hostile;
    for (const HostileKind kind : kHostileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = hostile.Make(kind, std::string(NameOf(kind)) + ".raw", good, 101);
        // An empty path means that the file could not be made here. That is accepted for
        // FailingRead alone; for the other kinds the assertion stops the test.
        if (path.empty()) {
            ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
            continue;
        }
        dialogs.clearRecords();
        const QImage picture = form->picTileMap->image();
        // The path was made as file system bytes, and decodeName turns it into the QString form
        // that the dialog hands over.
        const auto took = TimeFreeingFifo(path, [&] { OpenMap(QFile::decodeName(path.c_str())); });
        EXPECT_LT(took.count(), 1000);
        // These two kinds can be read but hold too few bytes, so they get the refusal by length;
        // the rest have to report a read error.
        const bool tooShort = kind == HostileKind::Empty || kind == HostileKind::CutShort;
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const MessageRequest& message = dialogs.messages()[0];
        EXPECT_EQ(message.text, tooShort ? kRefusal : unreadable);
        EXPECT_EQ(message.icon, tooShort ? MsgIcon::Question : MsgIcon::Stop);
        EXPECT_EQ(message.title, tooShort ? form->State.BaseCaption : QStringLiteral("ERROR"));
        EXPECT_EQ(Bytes(), good);
        // Comparing the picture too catches a load that keeps the bytes but has already resized or
        // redrawn the map.
        EXPECT_EQ(form->picTileMap->image(), picture);
        EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
    }
}

// The length is judged before reading: a huge (sparse) file is refused at once.
TEST_F(MapTest, HugeFileIsRefusedByItsLength)
{
    QFile file(PathOf(QStringLiteral("huge.raw")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The shift has to be done in 64 bits, as 4 << 30 is 4,294,967,296 and does not fit an int.
    ASSERT_TRUE(file.resize(qint64{4} << 30));
    file.close();
    const std::vector<std::uint8_t> before = Bytes();
    OpenMap(file.fileName());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kRefusal);
    EXPECT_EQ(Bytes(), before);
}

// After a refused file, painting works on the map that was there.
TEST_F(MapTest, RefusedFileKeepsTheMapEditable)
{
    OpenMap(WriteFile(QStringLiteral("tiny.raw"), std::vector<std::uint8_t>(5)));
    SelectBrush(7);
    picTileMap_MouseDown(*form, 1, 0, 0, 0);
    // The size shows that the five bytes of the refused file did not replace the map; painting
    // then has a full 30 x 20 map to write to.
    ASSERT_EQ(Bytes().size(), 1200u);
    EXPECT_EQ(Bytes()[0], 7);
    EXPECT_EQ(Cell(0, 0), Tile(7));
}

}  // namespace
}  // namespace quil
