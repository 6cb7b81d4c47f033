/*
 * Checks that leaving the editor with an unsaved map asks first, and that the answer decides
 * whether the window closes and the file is written. ChangedMapTest prepares a painted map and
 * offers End(), which leaves by one of three ways. Each EndCase queues its answers before End()
 * runs, since the dialogs take them while the close is being handled. The last test takes the same
 * ways with a map equal to its saved state and expects no question.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "platform/PictureArea.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <functional>

namespace quil {
namespace {

const QString kQuestion = QStringLiteral(
    "The TileMap has changes that were not saved.\nDo you want to save the TileMap before exiting?");

// A close as the window system delivers it (close box, Alt+F4).
void closeByUser(QWidget* window)
{
    // The event goes to the QWindow behind the widget, as one from the platform does, and not
    // straight to the widget. windowHandle() is null until the native window exists, so the form
    // must have been shown.
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
}

enum class Way { Exit, Close, CtrlXInATextBox };

struct EndCase {
    const char* name;
    Way way;
    // Queues one answer for each dialog in the order they appear: the question, then the save
    // dialog, then a write error if there is one.
    std::function<void(ScriptedDialogs&, const QString& savePath)> script;
    // Whether the window is gone afterwards.
    bool ends;
    bool saved;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndCase; failures then show the name instead of raw bytes.
void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.name;
}

// A loaded tile set and one painted cell: a changed map.
class ChangedMapTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        OpenTileSet(*form, dialogs, tileSets.bmp(128, 128));
        form->activateWindow();
        // Key events and focus need an active window, which the window system grants only after a
        // while.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Tiles are 8 pixels wide, so x = 40 in the top row picks tile 5. The click on the map at
        // (20, 20) then lands in column 2 of row 2.
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(40, 0));
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(20, 20));
        // The map is 30 cells wide with 2 bytes a cell: row 2, column 2 is cell 62, whose low byte
        // is at 124.
        ASSERT_EQ(form->State.TileMapBytes()[2 * (2 * 30 + 2)], 5);
        // Drops what opening the tile set recorded, so that the first message in a test is the
        // exit question.
        dialogs.clearRecords();
    }

    void End(Way way)
    {
        switch (way) {
        case Way::Exit:
            form->mnuExit->trigger();
            break;
        case Way::Close:
            closeByUser(form.get());
            break;
        case Way::CtrlXInATextBox:
            // A text box would normally take Ctrl+X as Cut; with the focus there, the key must
            // still end the editor.
            form->txtExtraBytes->setFocus();
            QTest::keyClick(form->txtExtraBytes, Qt::Key_X, Qt::ControlModifier);
            break;
        }
    }

    QString SavePath() const { return folder.filePath(QStringLiteral("map.raw")); }

    TileSetFixtures tileSets;
    // Created anew for each test and deleted with it, so a file at SavePath() can only come from
    // that test.
    QTemporaryDir folder;
};

class ExitQuestionTest : public ChangedMapTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ExitQuestionTest, AChangedMapIsSavedOrGivenUpBeforeTheEnd)
{
    const EndCase& c = GetParam();
    c.script(dialogs, SavePath());
    End(c.way);

    ASSERT_FALSE(dialogs.messages().empty());
    // Only the first message is the question; a failed save adds a second one.
    const MessageRequest& question = dialogs.messages()[0];
    EXPECT_EQ(question.text, kQuestion);
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.title, QStringLiteral("INFO"));
    EXPECT_EQ(dialogs.unscriptedCount(), 0);

    EXPECT_EQ(form->isVisible(), !c.ends);
    EXPECT_EQ(QFile::exists(SavePath()), c.saved);
    if (c.saved) {
        QFile file(SavePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_EQ(std::vector<std::uint8_t>(content.begin(), content.end()), form->State.TileMapBytes());
    }
}

void answer(ScriptedDialogs& dialogs, int code)
{
    dialogs.queueAnswer(code);
}

// The window closes after No, or after Yes with a completed save. Cancel at the question, a
// cancelled save dialog and a failed write all leave it open with nothing saved.
const EndCase kEndCases[] = {
    {"ExitCancel", Way::Exit, [](ScriptedDialogs& d, const QString&) { answer(d, AnswerCancel); }, false, false},
    {"ExitNo", Way::Exit, [](ScriptedDialogs& d, const QString&) { answer(d, AnswerNo); }, true, false},
    {"ExitYesSaves", Way::Exit,
     [](ScriptedDialogs& d, const QString& path) {
         answer(d, AnswerYes);
         d.queueFile(path);
     },
     true, true},
    {"ExitYesSaveCancelled", Way::Exit,
     [](ScriptedDialogs& d, const QString&) {
         answer(d, AnswerYes);
         d.queueCancel();
     },
     false, false},
    {"ExitYesSaveFails", Way::Exit,
     [](ScriptedDialogs& d, const QString& path) {
         answer(d, AnswerYes);
         // The folder doesn't exist, so the write has to fail, and nothing appears at SavePath()
         // itself.
         d.queueFile(path + QStringLiteral("/no folder/map.raw"));
         answer(d, AnswerOK);  // the write error
     },
     false, false},
    {"CloseCancel", Way::Close, [](ScriptedDialogs& d, const QString&) { answer(d, AnswerCancel); }, false, false},
    {"CloseNo", Way::Close, [](ScriptedDialogs& d, const QString&) { answer(d, AnswerNo); }, true, false},
    {"CloseYesSaves", Way::Close,
     [](ScriptedDialogs& d, const QString& path) {
         answer(d, AnswerYes);
         d.queueFile(path);
     },
     true, true},
    {"CloseYesSaveCancelled", Way::Close,
     [](ScriptedDialogs& d, const QString&) {
         answer(d, AnswerYes);
         d.queueCancel();
     },
     false, false},
    {"CtrlXCancel", Way::CtrlXInATextBox, [](ScriptedDialogs& d, const QString&) { answer(d, AnswerCancel); },
     false, false},
    {"CtrlXNo", Way::CtrlXInATextBox, [](ScriptedDialogs& d, const QString&) { answer(d, AnswerNo); }, true,
     false},
};

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Ends, ExitQuestionTest, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

using UnchangedMapTest = ChangedMapTest;

// Saved, or undone back to the saved map: everything ends at once.
TEST_F(UnchangedMapTest, EndsWithoutAQuestion)
{
    dialogs.queueFile(SavePath());
    form->mnuSaveTileMap->trigger();
    // Paints a second cell, (7, 2), after the save; the undo takes the map back to what the file
    // holds.
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(60, 20));
    form->mnuUndo->trigger();
    dialogs.clearRecords();

    for (Way way : {Way::Exit, Way::Close, Way::CtrlXInATextBox}) {
        // The same form is used for all three ways, so it has to be shown and activated again
        // after each end hid it.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        End(way);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace quil
