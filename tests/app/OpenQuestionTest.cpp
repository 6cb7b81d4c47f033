/*
 * Checks that opening another map over unsaved changes first asks whether to save them, whichever
 * way the open is started. The fixture paints one cell and writes a second map file. The
 * parameterised test queues the scripted answers, starts the open and then compares the recorded
 * dialogs, the map bytes in the form and the files on disk. Answers must be queued before the open
 * starts. A last test undoes the painting and expects no question.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/FileHistory.h"
#include "app/FileOpening.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <functional>

namespace quil {
namespace {

const QString kQuestion = QStringLiteral(
    "The TileMap has changes that were not saved.\nDo you want to save the TileMap before opening another?");
// Offset of the low byte of cell (2, 2) in a map 30 cells wide with two bytes per cell: 2 * (2 *
// 30 + 2) = 124.
constexpr std::size_t kPaintedByte = 2 * (2 * 30 + 2);

enum class Way { Menu, Recent, Drop, CommandLine };

// Stays covers both a cancelled question and a Yes whose save dialog is then cancelled: either way
// the painted map remains and still counts as changed.
enum class Outcome { Stays, Opens, SavedThenOpens };

struct OpenCase {
    const char* name;
    Way way;
    // Scripts the answers after the question's own.
    std::function<void(ScriptedDialogs&, const QString& savePath)> script;
    // The reply to the save question itself, queued ahead of whatever script adds.
    int answer;
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OpenCase; it makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* out)
{
    *out << c.name;
}

// A tile set and one painted cell: a map with unsaved changes; beside it a
// 30 x 20 map file whose every cell is tile 3.
class OpenQuestionTest : public FormTest, public ::testing::WithParamInterface<OpenCase> {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        OpenTileSet(*form, dialogs, tileSets.bmp(128, 128));
        // Tiles are 8 pixels wide, so x = 40 picks tile 5, and the click at (20, 20) paints it at
        // cell (2, 2), as 20 / 8 = 2. The asserts stop the test here if the map did not become
        // changed.
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(40, 0));
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_EQ(form->State.TileMapBytes()[kPaintedByte], 5);
        ASSERT_TRUE(form->History->IsChanged());
        QByteArray cells;
        // Two bytes per cell, low byte first: 600 cells give the 1200 bytes of a 30 x 20 map.
        for (int i = 0; i < 600; ++i) cells.append(3).append('\0');
        mapPath = tileSets.file(QStringLiteral("other.raw"), cells);
        // Dropping what the setup recorded lets the tests take messages()[0] as the first message
        // of the open.
        dialogs.clearRecords();
    }

    void Open(Way way)
    {
        switch (way) {
        case Way::Menu:
            // Queued after the script's entries, so when the answer is Yes the save dialog takes
            // its reply first and the open dialog gets this path.
            dialogs.queueFile(mapPath);
            form->mnuOpenTileMap->trigger();
            break;
        case Way::Recent:
            // Noting the file puts it in the first recent entry, which is then triggered; no open
            // dialog is involved.
            HistoryOf(*form).NoteOpened(FileKind::TileMap, mapPath);
            form->mnuRecentFile[0]->trigger();
            break;
        case Way::Drop:
            drop(mapPath);
            break;
        case Way::CommandLine:
            OpenTileSetAndMap(*form, std::nullopt, mapPath);
            break;
        }
    }

    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        // The drop opens its files once the drop itself has ended.
        QCoreApplication::processEvents();
    }

    static std::vector<std::uint8_t> Read(const QString& path)
    {
        QFile file(path);
        // An unreadable file gives an empty result, which cannot equal the painted map.
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray content = file.readAll();
        return {content.begin(), content.end()};
    }

    TileSetFixtures tileSets;
    QString mapPath;
};

TEST_P(OpenQuestionTest, UnsavedChangesAreSavedOrGivenUpBeforeAnotherMapOpens)
{
    const OpenCase& c = GetParam();
    const std::vector<std::uint8_t> painted = form->State.TileMapBytes();
    const QString savePath = tileSets.path(QStringLiteral("saved.raw"));
    // The question comes up before any save dialog, so its answer is queued first.
    dialogs.queueAnswer(c.answer);
    c.script(dialogs, savePath);
    Open(c.way);

    ASSERT_FALSE(dialogs.messages().empty());
    const MessageRequest& question = dialogs.messages()[0];
    EXPECT_EQ(question.text, kQuestion);
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.title, QStringLiteral("INFO"));
    EXPECT_EQ(dialogs.unscriptedCount(), 0);

    // Holds in both directions: after No or Cancel, no file may have been written.
    EXPECT_EQ(QFile::exists(savePath), c.outcome == Outcome::SavedThenOpens);
    if (c.outcome == Outcome::SavedThenOpens) {
        EXPECT_EQ(Read(savePath), painted);
    }
    if (c.outcome == Outcome::Stays) {
        EXPECT_EQ(form->State.TileMapBytes(), painted);
        EXPECT_TRUE(form->History->IsChanged());
    } else {
        EXPECT_EQ(form->State.TileMapBytes(), Read(mapPath));
        EXPECT_FALSE(form->History->IsChanged());
    }
    if (c.way == Way::Menu && c.outcome == Outcome::Stays) {
        // A Yes whose save is cancelled leaves one request, the save dialog's own; Cancel leaves
        // none.
        EXPECT_EQ(dialogs.fileRequests().size(), c.answer == AnswerYes ? 1u : 0u)
            << "no open dialog after the question stopped the open";
    }
}

void Nothing(ScriptedDialogs&, const QString&) {}
void SaveThere(ScriptedDialogs& d, const QString& path)
{
    d.queueFile(path);
}
void CancelTheSave(ScriptedDialogs& d, const QString&)
{
    d.queueCancel();
}

const OpenCase kOpenCases[] = {
    {"MenuCancel", Way::Menu, Nothing, AnswerCancel, Outcome::Stays},
    {"MenuNo", Way::Menu, Nothing, AnswerNo, Outcome::Opens},
    {"MenuYes", Way::Menu, SaveThere, AnswerYes, Outcome::SavedThenOpens},
    {"MenuYesSaveCancelled", Way::Menu, CancelTheSave, AnswerYes, Outcome::Stays},
    {"RecentCancel", Way::Recent, Nothing, AnswerCancel, Outcome::Stays},
    {"RecentNo", Way::Recent, Nothing, AnswerNo, Outcome::Opens},
    {"RecentYes", Way::Recent, SaveThere, AnswerYes, Outcome::SavedThenOpens},
    {"DropCancel", Way::Drop, Nothing, AnswerCancel, Outcome::Stays},
    {"DropNo", Way::Drop, Nothing, AnswerNo, Outcome::Opens},
    {"DropYesSaveCancelled", Way::Drop, CancelTheSave, AnswerYes, Outcome::Stays},
    {"CommandLineCancel", Way::CommandLine, Nothing, AnswerCancel, Outcome::Stays},
    {"CommandLineNo", Way::CommandLine, Nothing, AnswerNo, Outcome::Opens},
    {"CommandLineYes", Way::CommandLine, SaveThere, AnswerYes, Outcome::SavedThenOpens},
};

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, OpenQuestionTest, ::testing::ValuesIn(kOpenCases),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

using UnchangedMapOpenTest = OpenQuestionTest;

// Saved or undone back to the file: the open asks nothing.
TEST_F(UnchangedMapOpenTest, OpensWithoutAQuestion)
{
    // One undo is enough, since the setup painted a single cell.
    form->mnuUndo->trigger();
    ASSERT_FALSE(form->History->IsChanged());
    Open(Way::Menu);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->State.TileMapBytes(), Read(mapPath));
}

}  // namespace
}  // namespace quil
