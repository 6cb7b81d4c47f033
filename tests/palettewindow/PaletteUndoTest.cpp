/*
 * Checks that palette changes share one undo history with map changes, and that exiting asks about
 * unsaved work. The first test loads, paints, edits and clears through the window, then compares
 * snapshots while it walks the history back and forward. The exit test runs one body over a table
 * of cases, each with its steps before the exit, its dialog answers, the questions expected in
 * order and whether the window closes.
 */
#include "PaletteWindowTest.h"

#include "palettewindow/PaletteGrid.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <functional>

namespace quil {
namespace {

const QString kPaletteQuestion = QStringLiteral(
    "The Palette has changes that were not saved.\nDo you want to save the Palette before exiting?");
const QString kMapQuestion = QStringLiteral(
    "The TileMap has changes that were not saved.\nDo you want to save the TileMap before exiting?");

class PaletteUndoTest : public PaletteWindowTest {
protected:
    void editColour(int slot, const QColor& colour)
    {
        dialogs.queueColour(colour);
        QTest::mouseDClick(form->picPalette, Qt::LeftButton, {}, form->picPalette->swatchRect(slot).center());
    }

    // Right-clicks near the left edge at the height of the bank's first swatch, so bank 2 is found
    // by swatch 32, and then looks the row's menu up by its object name.
    void clearBank(int bank)
    {
        QTest::mouseClick(form->picPalette, Qt::RightButton, {}, QPoint(6, form->picPalette->swatchRect(bank * 16).center().y()));
        auto* menu = form->picPalette->findChild<QMenu*>(QStringLiteral("mnuPaletteRow"));
        // ASSERT needs a function that returns void, and it leaves only this helper, not the
        // calling test.
        ASSERT_NE(menu, nullptr);
        // Picked by position, so an entry added to the menu above it would make this helper
        // trigger the wrong action.
        QAction* clear = menu->actions()[2];
        menu->close();
        clear->trigger();
    }

    void paintCell()
    {
        // The tile has to be picked first, as the click on the map paints with it.
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(10, 2));
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(3, 3));
    }

    QString undoText() const { return form->mnuUndo->text(); }
};

// Load, edit and clear are steps on the map's history, between map steps;
// undo and redo bring back every palette and map as it was.
TEST_F(PaletteUndoTest, PaletteStepsUndoAndRedoInOrderWithTheMapsSteps)
{
    openTileSet();
    form->mnuPaletteColours->trigger();
    // Entry 0 is the state before any step and entry i + 1 the state after step i. Undoing step i
    // must therefore give entry i, and redoing it entry i + 1.
    std::vector<ConsolePalette> palettes{form->Palette->palette()};
    std::vector<std::vector<std::uint8_t>> maps{form->State.TileMapBytes()};
    std::vector<QImage> pictures{form->picTileMap->image().copy()};
    const QString steps[] = {"Load Palette", "Paint", "Edit Colour", "Clear Palette"};
    // Runs parallel to the step names above. Load, edit and clear all meet in bank 0, where slot 5
    // lies, so each undo has to restore what an earlier step left there.
    const std::function<void()> edits[] = {
        [&] { openPalette(jascFile(QStringLiteral("d.pal"), 16, 1), 0); },
        [&] { paintCell(); },
        [&] { editColour(5, QColor(250, 10, 10)); },
        [&] { clearBank(0); },
    };
    for (int i = 0; i < 4; ++i) {
        edits[i]();
        EXPECT_EQ(undoText(), QStringLiteral("&Undo ") + steps[i]);
        palettes.push_back(form->Palette->palette());
        maps.push_back(form->State.TileMapBytes());
        pictures.push_back(form->picTileMap->image().copy());
        // A step that changed neither palette nor map would let the undo checks below pass without
        // proving anything.
        ASSERT_FALSE(palettes[i + 1] == palettes[i] && maps[i + 1] == maps[i]) << steps[i].toStdString();
    }
    // The test lowers i before the body runs, so i goes 3, 2, 1, 0 and the first undo takes back
    // Clear Palette.
    for (int i = 4; i-- > 0;) {
        form->mnuUndo->trigger();
        EXPECT_EQ(form->Palette->palette(), palettes[i]) << steps[i].toStdString();
        EXPECT_EQ(form->State.TileMapBytes(), maps[i]) << steps[i].toStdString();
        EXPECT_EQ(form->picTileMap->image(), pictures[i]) << steps[i].toStdString();
    }
    for (int i = 0; i < 4; ++i) {
        form->mnuRedo->trigger();
        EXPECT_EQ(form->Palette->palette(), palettes[i + 1]) << steps[i].toStdString();
        EXPECT_EQ(form->picTileMap->image(), pictures[i + 1]) << steps[i].toStdString();
    }
}

// Declared ahead because ExitCase names it in a callback, while the class itself is parameterised
// by ExitCase.
class PaletteExitTest;

// The before steps run ahead of the exit, and script then queues the answers that the exit uses
// up. The questions must match in text, number and order.
struct ExitCase {
    const char* name;
    std::function<void(PaletteExitTest&)> before;
    std::function<void(ScriptedDialogs&, const QString& path)> script;
    QStringList questions;
    bool ends;
};

// The public methods pass on to protected helpers, which the lambdas in the case table can't call
// because they aren't members.
class PaletteExitTest : public PaletteUndoTest, public ::testing::WithParamInterface<ExitCase> {
public:
    void edit() { editColour(7, QColor(1, 2, 3)); }
    void save()
    {
        // A different name from the saved.pal of the test body, so this earlier save can't be
        // taken for the one made on exit.
        dialogs.queueFile(files.path(QStringLiteral("first.pal")), 1);
        form->mnuSavePalette->trigger();
    }
    void paint() { paintCell(); }
    void load() { openPalette(jascFile(QStringLiteral("x.pal"), 16, 4), 3); }
    void undo() { form->mnuUndo->trigger(); }
};

TEST_P(PaletteExitTest, AnEditedPaletteIsSavedOrGivenUpBeforeTheEnd)
{
    const ExitCase& c = GetParam();
    openTileSet();
    const QString path = files.path(QStringLiteral("saved.pal"));
    c.before(*this);
    // Drops the records of the preparing steps, so the messages and file requests checked below
    // come from the exit alone.
    dialogs.clearRecords();
    QFile::remove(path);
    c.script(dialogs, path);
    form->mnuExit->trigger();
    QStringList asked;
    for (const MessageRequest& message : dialogs.messages()) asked << message.text;
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(form->isVisible(), !c.ends);
    EXPECT_EQ(dialogs.unscriptedCount(), 0);
    // Of the cases below only EditYesSaves gets here: EditYesSaveCancelled asks for a file too,
    // but its window stays open.
    if (c.ends && !dialogs.fileRequests().empty()) {
        const PaletteRead read = ReadBack(path);
        ASSERT_FALSE(read.problem);
        EXPECT_EQ(read.palette.colours, form->Palette->palette().colours);
    }
}

// Uses the question strings while it is initialised, so they must stay defined earlier in the same
// source.
const ExitCase kExitCases[] = {
    {"NoEdit", [](PaletteExitTest&) {}, [](ScriptedDialogs&, const QString&) {}, {}, true},
    {"LoadOnly", [](PaletteExitTest& e) { e.load(); },
     [](ScriptedDialogs&, const QString&) {}, {}, true},
    {"EditNo", [](PaletteExitTest& e) { e.edit(); },
     [](ScriptedDialogs& d, const QString&) { d.queueAnswer(AnswerNo); }, {kPaletteQuestion}, true},
    {"EditCancel", [](PaletteExitTest& e) { e.edit(); },
     [](ScriptedDialogs& d, const QString&) { d.queueAnswer(AnswerCancel); }, {kPaletteQuestion}, false},
    {"EditYesSaves", [](PaletteExitTest& e) { e.edit(); },
     [](ScriptedDialogs& d, const QString& path) {
         d.queueAnswer(AnswerYes);
         d.queueFile(path, 1);
     },
     {kPaletteQuestion}, true},
    {"EditYesSaveCancelled", [](PaletteExitTest& e) { e.edit(); },
     [](ScriptedDialogs& d, const QString&) {
         // Yes followed by a cancelled file dialog saves nothing, so the exit is called off as
         // well.
         d.queueAnswer(AnswerYes);
         d.queueCancel();
     },
     {kPaletteQuestion}, false},
    {"EditedAndSaved",
     [](PaletteExitTest& e) {
         e.edit();
         e.save();
     },
     [](ScriptedDialogs&, const QString&) {}, {}, true},
    {"SavedThenUndone",
     [](PaletteExitTest& e) {
         e.edit();
         e.save();
         // The undo takes the palette away from what the file holds, so the question is due again
         // even though a save came after the edit.
         e.undo();
     },
     [](ScriptedDialogs& d, const QString&) { d.queueAnswer(AnswerNo); }, {kPaletteQuestion}, true},
    {"MapAndPalette",
     [](PaletteExitTest& e) {
         e.paint();
         e.edit();
     },
     [](ScriptedDialogs& d, const QString&) {
         // One refusal for each question, the map's before the palette's.
         d.queueAnswer(AnswerNo);
         d.queueAnswer(AnswerNo);
     },
     {kMapQuestion, kPaletteQuestion}, true},
    {"PaletteStepAfterMapUndoneToSaved",
     [](PaletteExitTest& e) {
         // The undo brings the map back to its saved state, and a loaded palette counts as no
         // unsaved edit. Neither question may come up, although the load is itself a step on the
         // shared history.
         e.paint();
         e.undo();
         e.load();
     },
     [](ScriptedDialogs&, const QString&) {}, {}, true},
};

// The case names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PaletteExitTest, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quil
