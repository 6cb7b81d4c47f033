/*
 * Drives the main window through its widgets to check a scene of several layers: which layer shows
 * at a pixel, what is an undo step, and what is saved, asked about and opened again. The fixture
 * builds two layers with different tile sets, and the tests compare 8 x 8 pixel cells of the drawn
 * map with tiles cut from those sets. File and message dialogs are answered from queues filled
 * beforehand, so answers must be queued in the order in which the window will ask. Much of the
 * window acts on the active layer, so the row selected before a step decides what it changes.
 */
#include "app/ExitQuestion.h"
#include "layers/LayerList.h"
#include "platform/PictureArea.h"
#include "project/ProjectReader.h"
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapExport.h"
#include "tilemap/MapHistory.h"
#include "tileset/TilePicking.h"

#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace quil {

namespace {

// A window with two layers, each on a tile set of TileSetFixtures' pattern
// (opaque true-colour pictures, in which every tile differs): BG0 (in
// front) shows tile 5 at cell (2, 1) and tile 0 elsewhere, BG1 tile 7
// everywhere. BG1 is the active layer.
class LayersWindowTest : public FormTest {
protected:
    // The order matters: opening a tile set, filling and painting act on the active layer, so BG0
    // is finished before the Add button makes BG1 and turns to it. Each map is marked unchanged
    // once filled, so that a test starts with nothing unsaved, and the dialog records are cleared
    // so that it counts only its own dialogs.
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        OpenTileSet(*form, dialogs, tileSets.bmp(256, 256, QStringLiteral("front.bmp")));
        frontTileSet = form->picTileSet->image();
        FillMap(0);
        Paint(5, 2, 1);
        form->History->MarkUnchanged();
        form->cmdAddLayer->click();
        OpenTileSet(*form, dialogs, tileSets.bmp(128, 256, QStringLiteral("back.bmp")));
        FillMap(7);
        form->History->MarkUnchanged();
        dialogs.clearRecords();
    }

    // Every entry of the active map the tile, drawn, with no undo step.
    void FillMap(int tile)
    {
        // An entry is two bytes, low byte first. The high byte stays 0, so only tiles 0 to 255 can
        // be given, with no flip and palette bank 0.
        std::vector<std::uint8_t> bytes;
        for (int k = 0; k < form->Map().width() * form->Map().height(); ++k) {
            bytes.push_back(static_cast<std::uint8_t>(tile));
            bytes.push_back(0);
        }
        // Replacing the bytes goes past the history and does not redraw by itself here, hence the
        // drawing call that follows.
        form->Map().replace(bytes, form->Map().width(), form->Map().height());
        DrawTileMap(*form, true);
    }

    // A click with the tile as the brush: one "Paint" step.
    void Paint(int tile, int column, int row)
    {
        // The tile number is turned into a pixel of the tile set picture, whose width depends on
        // the active layer. Tile 40 is at (64, 8) in the 256-pixel-wide set, 32 tiles a row, but
        // at (64, 16) in the 128-pixel-wide one, 16 a row.
        const int perRow = form->picTileSet->pictureWidth() / 8;
        picTileSet_MouseDown(form->TileSets(), 1, 0, (tile % perRow) * 8, (tile / perRow) * 8);
        // Four pixels are added to hit the middle of the cell: cell (2, 1) is clicked at (20, 12).
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(column * 8 + 4, row * 8 + 4));
    }

    // Cuts the cell from the picture as drawn, with all that lies in front of the active layer,
    // and not from the active map. Columns and rows are those of the active map, at 8 pixels a
    // cell.
    QImage Cell(int column, int row) const { return form->picTileMap->image().copy(column * 8, row * 8, 8, 8); }
    // Uses the picture kept in SetUp, so it works whichever layer is active; 32 is the number of
    // tiles in a row of 256 pixels.
    QImage FrontTile(int tile) const { return frontTileSet.copy((tile % 32) * 8, (tile / 32) * 8, 8, 8); }
    // A tile of the 128-pixel-wide tile set of BG1.
    static QImage BackTile(int tile)
    {
        // Converted to 32 bits because two QImages of different formats do not compare equal, even
        // with the same colours.
        return TileSetFixtures::TilePattern(128, 256).convertToFormat(QImage::Format_RGB32).copy((tile % 16) * 8, (tile / 16) * 8, 8, 8);
    }

    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < form->lstLayers->count(); ++i)
            rows << form->lstLayers->item(i)->text();
        return rows;
    }

    // Setting the current row is what a click on the row does: the window makes that layer the
    // active one.
    void SelectRow(int row) { form->lstLayers->setCurrentRow(row); }
    QByteArray SaveSceneProject(const QString& project);

    QTemporaryDir folder;
    TileSetFixtures tileSets;
    QImage frontTileSet;
};

TEST_F(LayersWindowTest, OneLayerIsTheWindowAsBefore)
{
    // A new window drops the fixture's two layers and starts with BG0 alone, which cannot be
    // removed because a scene keeps at least one layer.
    restartWindow();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("BG0")});
    EXPECT_FALSE(form->cmdRemoveLayer->isEnabled());
    EXPECT_FALSE(form->dckLayers->isVisible());
    EXPECT_TRUE(form->mnuShowAllLayers->isChecked());
    EXPECT_EQ(form->mnuSaveAll->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    EXPECT_EQ(form->mnuLayersWindow->text(), QStringLiteral("&Layers Window"));
    EXPECT_EQ(form->mnuShowAllLayers->text(), QStringLiteral("Show All La&yers"));
    EXPECT_EQ(form->mnuSaveAll->text(), QStringLiteral("Save A&ll"));
}

TEST_F(LayersWindowTest, TheLayersWindowsMarkIsRemembered)
{
    // The window is hidden at first, so one trigger turns the mark on. The mark has to outlast the
    // window object to be found set after the restart.
    form->mnuLayersWindow->trigger();
    EXPECT_TRUE(form->dckLayers->isVisible());
    restartWindow();
    EXPECT_TRUE(form->mnuLayersWindow->isChecked());
    EXPECT_TRUE(form->dckLayers->isVisible());
}

TEST_F(LayersWindowTest, EachLayerKeepsItsMapAndTileSet)
{
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("BG0"), QStringLiteral("BG1")}));
    EXPECT_EQ(form->lstLayers->currentRow(), 1);
    const QImage backTileSet = form->picTileSet->image();
    SelectRow(0);
    EXPECT_EQ(form->scene.activeIndex(), 0);
    EXPECT_EQ(form->picTileSet->image(), frontTileSet);
    // The two maps differ at this cell, 5 in BG0 and 7 in BG1, so a map left over from the other
    // layer would be noticed.
    EXPECT_EQ(form->Map().entryAt({2, 1}), 5);
    EXPECT_EQ(form->Map().entryAt({0, 0}), 0);
    SelectRow(1);
    EXPECT_EQ(form->picTileSet->image(), backTileSet);
    EXPECT_EQ(form->Map().entryAt({2, 1}), 7);
    // The third layer has no tile set yet, which takes away saving and painting; going back to BG0
    // must bring both back.
    form->cmdAddLayer->click();
    EXPECT_FALSE(form->mnuSaveTileMap->isVisible()) << "no tile set, no map to save";
    EXPECT_FALSE(form->picTileMap->isEnabled());
    SelectRow(0);
    EXPECT_TRUE(form->mnuSaveTileMap->isVisible());
    EXPECT_TRUE(form->mnuSaveTileMap->isEnabled());
    EXPECT_TRUE(form->picTileMap->isEnabled());
}

TEST_F(LayersWindowTest, TheFrontLayerHidesTheActiveOneBehindIt)
{
    // BG0 has priority 0 and BG1 has 1, and the lower number is in front. The tiles are opaque, so
    // nothing of the active BG1 shows through.
    EXPECT_EQ(Cell(2, 1), FrontTile(5));
    EXPECT_EQ(Cell(0, 0), FrontTile(0));
    form->mnuShowAllLayers->trigger();
    EXPECT_EQ(Cell(2, 1), BackTile(7)) << "the active layer alone";
    form->mnuShowAllLayers->trigger();
    EXPECT_EQ(Cell(2, 1), FrontTile(5));
}

TEST_F(LayersWindowTest, HidingALayerIsAStepAndRedrawsAtOnce)
{
    // Changing the item's check state sends the same change signal as a click, so the window takes
    // it as the user's doing.
    form->lstLayers->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(form->scene.layer(0).properties.visible);
    EXPECT_EQ(Cell(2, 1), BackTile(7));
    EXPECT_EQ(form->History->Stack().undoText(), QStringLiteral("Layer Properties"));
    form->History->Stack().undo();
    EXPECT_TRUE(form->scene.layer(0).properties.visible);
    // Undo has to put back the check mark as well as the layer's property, or the list would no
    // longer match the scene.
    EXPECT_EQ(form->lstLayers->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Cell(2, 1), FrontTile(5));
}

TEST_F(LayersWindowTest, ClickingARowsCheckBoxHidesItsLayer)
{
    form->mnuLayersWindow->trigger();
    // The window is shown and exposed first, since the rows have their final places only once the
    // list is laid out.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect row = form->lstLayers->visualItemRect(form->lstLayers->item(0));
    QStyleOptionViewItem option;
    option.initFrom(form->lstLayers);
    option.rect = row;
    // Without this feature the style reserves no room for a check box and gives no usable
    // rectangle for it.
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = form->lstLayers->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, form->lstLayers);
    // Item rectangles are in the coordinates of the viewport, so the click goes there and not to
    // the list itself.
    QTest::mouseClick(form->lstLayers->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(form->scene.layer(0).properties.visible);
    EXPECT_EQ(form->lstLayers->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Cell(2, 1), BackTile(7));
    QTest::mouseClick(form->lstLayers->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(form->scene.layer(0).properties.visible);
    EXPECT_EQ(Cell(2, 1), FrontTile(5));
}

// Priority decides, then the BG number.
TEST_F(LayersWindowTest, PriorityAndTiesDecideWhichLayerShows)
{
    // BG1 is active, so its priority goes from 1 to 0, equal to that of BG0.
    form->spnLayerPriority->setValue(0);
    EXPECT_EQ(Cell(2, 1), FrontTile(5)) << "a tie goes to BG0";
    SelectRow(0);
    // Now BG0 has 2 and BG1 has 0, so BG1 is in front by priority, whatever its number.
    form->spnLayerPriority->setValue(2);
    EXPECT_EQ(Cell(2, 1), BackTile(7));
    EXPECT_EQ(form->History->Stack().undoText(), QStringLiteral("Layer Properties"));
    form->History->Stack().undo();
    EXPECT_EQ(form->scene.layer(0).properties.priority, 0);
    EXPECT_EQ(Cell(2, 1), FrontTile(5));
}

TEST_F(LayersWindowTest, ScrollMovesWhatALayerShowsOverTheActiveMap)
{
    SelectRow(0);
    // Scrolling by 8 shows the map from its pixel 8 on: BG0's column 2, at pixel 16, appears at
    // screen pixel 16 - 8 = 8, which is column 1 of the unscrolled BG1.
    form->spnLayerScrollX->setValue(8);
    SelectRow(1);
    EXPECT_EQ(Cell(1, 1), FrontTile(5)) << "BG0's cell (2, 1) is one cell left on the screen";
    // The picture follows the active map. With BG1 also scrolled by 8, its column 2 is at screen
    // pixel 8 too, where BG0 shows its own column 2.
    form->spnLayerScrollX->setValue(8);
    EXPECT_EQ(Cell(2, 1), FrontTile(5)) << "both scrolled alike";
    // The values 8, 16 and 24 are set one after another in the same box and merge into one step,
    // so a single undo goes back to 0 and not to 16.
    form->spnLayerScrollX->setValue(16);
    form->spnLayerScrollX->setValue(24);
    form->History->Stack().undo();
    EXPECT_EQ(form->scene.active().properties.scrollX, 0) << "one step for the box's run of values";
}

TEST_F(LayersWindowTest, NameShowsInTheRow)
{
    form->txtLayerName->setText(QStringLiteral("Box art"));
    // Setting the text from code does not emit this signal, and the name is taken over when it
    // arrives, so it is sent by hand.
    emit form->txtLayerName->editingFinished();
    EXPECT_EQ(Rows()[1], QStringLiteral("BG1 Box art"));
    form->History->Stack().undo();
    EXPECT_EQ(Rows()[1], QStringLiteral("BG1"));
    EXPECT_EQ(form->txtLayerName->text(), QString());
}

TEST_F(LayersWindowTest, AddRemoveAndMoveAreStepsThatComeBack)
{
    form->cmdAddLayer->click();
    EXPECT_EQ(Rows().size(), 3);
    EXPECT_EQ(form->History->Stack().undoText(), QStringLiteral("Add Layer"));
    EXPECT_EQ(form->Map().width(), form->scene.layer(0).map.width()) << "the new map has the active map's size";
    EXPECT_FALSE(form->picTileSet->hasPicture());
    EXPECT_EQ(Cell(2, 1), FrontTile(5)) << "the others show over the new layer's area";
    form->spnLayerPriority->setValue(0);
    EXPECT_TRUE(dialogs.messages().empty()) << "a map without a tile set names no missing tile";
    // Two undos, in reverse order: the first takes back the priority, the second the added layer,
    // after which BG1 is active again.
    form->History->Stack().undo();
    form->History->Stack().undo();
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(form->scene.activeIndex(), 1);
    EXPECT_EQ(form->Map().entryAt({0, 0}), 7);

    // The active layer moves from BG1 to BG0 and stays active. Its priority goes along with it,
    // while its BG number comes from its new place.
    form->cmdLayerUp->click();
    EXPECT_EQ(form->History->Stack().undoText(), QStringLiteral("Move Layer"));
    EXPECT_EQ(form->scene.activeIndex(), 0);
    EXPECT_EQ(form->scene.active().bg, 0);
    EXPECT_EQ(Cell(2, 1), FrontTile(5)) << "its priority stays 1, the other's 0";
    form->spnLayerPriority->setValue(0);
    EXPECT_EQ(Cell(2, 1), BackTile(7)) << "now BG0 wins the tie";
    // Takes back the priority and then the move, so the layer is BG1 again with its map filled
    // with tile 7.
    form->History->Stack().undo();
    form->History->Stack().undo();
    EXPECT_EQ(form->scene.active().bg, 1);
    EXPECT_EQ(form->Map().entryAt({0, 0}), 7);

    form->cmdRemoveLayer->click();
    EXPECT_TRUE(dialogs.messages().empty()) << "nothing unsaved to ask about";
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("BG0")});
    EXPECT_EQ(form->picTileSet->image(), frontTileSet);
    EXPECT_EQ(Cell(2, 1), FrontTile(5));
    // The removed layer must come back with its map, so the step has to keep the whole layer and
    // not only its place.
    form->History->Stack().undo();
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(form->Map().entryAt({0, 0}), 7);
}

TEST_F(LayersWindowTest, RemovingAnUnsavedMapAsksFirst)
{
    // Painting makes BG1's map unsaved, which is what brings up the question; the test above
    // removes a saved layer without one.
    Paint(3, 0, 0);
    dialogs.queueAnswer(AnswerNo);
    form->cmdRemoveLayer->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The TileMap of this layer has changes that were not saved.\n"
                                                         "Do you want to remove the layer anyway?"));
    EXPECT_EQ(Rows().size(), 2);
    dialogs.queueAnswer(AnswerYes);
    // The second click must ask again: the No before it left the layer and its unsaved mark as
    // they were.
    form->cmdRemoveLayer->click();
    EXPECT_EQ(Rows().size(), 1);
}

TEST_F(LayersWindowTest, UndoingAStepOfAnotherLayerShowsThatLayer)
{
    SelectRow(0);
    Paint(9, 4, 4);
    SelectRow(1);
    // Without an argument, IsChanged speaks of the active layer, here BG1, although BG0 has an
    // unsaved cell.
    EXPECT_FALSE(form->History->IsChanged());
    // Selecting a row is no undo step, so the last step is still the paint in BG0. Undoing it
    // turns the window to BG0, so the user sees what changed.
    form->History->Stack().undo();
    EXPECT_EQ(form->scene.activeIndex(), 0);
    EXPECT_EQ(form->Map().entryAt({4, 4}), 0);
    EXPECT_EQ(form->lstLayers->currentRow(), 0);
    EXPECT_FALSE(form->History->IsChanged());
}

TEST_F(LayersWindowTest, TheExitQuestionCountsEveryLayer)
{
    SelectRow(0);
    // Only BG0 is changed while BG1 is active, so a question that looked at the active layer alone
    // would never come.
    Paint(9, 4, 4);
    SelectRow(1);
    dialogs.queueAnswer(AnswerCancel);
    EXPECT_FALSE(MayEndProgram(*form));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The TileMap has changes that were not saved.\n"
                                                         "Do you want to save the TileMap before exiting?"));
}

// A new tile set starts the history again; another layer's unsaved map
// stays unsaved all the same.
TEST_F(LayersWindowTest, ANewHistoryKeepsTheOtherLayersUnsavedMaps)
{
    SelectRow(0);
    Paint(9, 4, 4);
    SelectRow(1);
    // The tile set is opened for BG1, which empties the undo stack. BG0's unsaved mark must
    // therefore not depend on steps still in the stack.
    OpenTileSet(*form, dialogs, tileSets.bmp(64, 64, QStringLiteral("other.bmp")));
    EXPECT_EQ(form->History->Stack().count(), 0);
    EXPECT_FALSE(form->History->IsChanged());
    // A layer is asked about by its id and not by its index, since the index changes when layers
    // move.
    EXPECT_TRUE(form->History->IsChanged(form->Layers[0].id));
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerCancel);
    EXPECT_FALSE(MayEndProgram(*form));
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(LayersWindowTest, SaveAllWritesEveryChangedMapToItsFile)
{
    Paint(3, 0, 0);
    SelectRow(0);
    Paint(9, 4, 4);
    const std::vector<std::uint8_t> front = form->Map().bytes();
    const std::vector<std::uint8_t> back = form->scene.layer(1).map.bytes();
    // The maps are saved from BG0 on, so the first name goes to the front layer. Swapped names
    // would fail the byte comparison below.
    dialogs.queueFile(folder.filePath(QStringLiteral("front.raw")));
    dialogs.queueFile(folder.filePath(QStringLiteral("back.raw")));
    form->mnuSaveAll->trigger();
    EXPECT_EQ(dialogs.fileRequests().size(), 2u);
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("front.raw"), front}, std::pair{QStringLiteral("back.raw"), back}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray written = file.readAll();
        EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), bytes) << name.toStdString();
    }
    // Saving BG1 as well must not leave the window on that layer.
    EXPECT_EQ(form->scene.activeIndex(), 0) << "the layer shown before";
    EXPECT_FALSE(form->History->IsChanged(form->Layers[0].id));
    EXPECT_FALSE(form->History->IsChanged(form->Layers[1].id));
}

TEST_F(LayersWindowTest, ACellPaintedUnderTheFrontLayerStaysHidden)
{
    // The entry goes into the active map although BG0 covers the cell; the picture shows it only
    // once BG0 is hidden.
    Paint(11, 3, 3);
    EXPECT_EQ(form->Map().entryAt({3, 3}), 11);
    EXPECT_EQ(Cell(3, 3), FrontTile(0));
    form->lstLayers->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Cell(3, 3), BackTile(11));
    // With BG0 already hidden, the painted cell must show at once, without a full redraw asked for
    // by the test.
    Paint(12, 4, 3);
    EXPECT_EQ(Cell(4, 3), BackTile(12));
}

TEST_F(LayersWindowTest, ExportWritesThePictureShown)
{
    EXPECT_EQ(MapExportImage(*form), form->picTileMap->image());
    // Pixel (16, 8) is cell (2, 1), where BG0 has tile 5: the export holds the layers together and
    // not only the active BG1.
    EXPECT_EQ(MapExportImage(*form).copy(16, 8, 8, 8), FrontTile(5));
}

TEST_F(LayersWindowTest, AProjectKeepsTheSceneAndOpensItAgain)
{
    // Sets one value of each kind that has to survive: a name, a scroll, a hidden layer, and an
    // edit in each of the two maps.
    form->txtLayerName->setText(QStringLiteral("Box art"));
    emit form->txtLayerName->editingFinished();
    form->spnLayerScrollY->setValue(16);
    form->lstLayers->item(0)->setCheckState(Qt::Unchecked);
    Paint(3, 0, 0);
    SelectRow(0);
    Paint(9, 4, 4);
    SelectRow(1);
    // The maps get their files first, so that the project can name them; three names are asked for
    // in all, the project's last.
    dialogs.queueFile(folder.filePath(QStringLiteral("front.raw")));
    dialogs.queueFile(folder.filePath(QStringLiteral("back.raw")));
    form->mnuSaveAll->trigger();
    const QString project = folder.filePath(QStringLiteral("screen.quilproj"));
    dialogs.queueFile(project);
    form->mnuSaveProject->trigger();
    const std::vector<std::uint8_t> front = form->scene.layer(0).map.bytes();
    const std::vector<std::uint8_t> back = form->scene.layer(1).map.bytes();
    const QImage shown = form->picTileMap->image();
    const QImage backTileSet = form->picTileSet->image();

    // The new window knows nothing of the scene, so what is compared below has come from the
    // files.
    restartWindow();
    dialogs.clearRecords();
    dialogs.queueFile(project);
    form->mnuOpenProject->trigger();
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front().text.toStdString();
    ASSERT_EQ(form->scene.layerCount(), 2);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("BG0"), QStringLiteral("BG1 Box art")}));
    EXPECT_EQ(form->scene.activeIndex(), 1);
    EXPECT_FALSE(form->scene.layer(0).properties.visible);
    EXPECT_EQ(form->scene.layer(1).properties.priority, 1);
    EXPECT_EQ(form->scene.layer(1).properties.scrollY, 16);
    EXPECT_EQ(form->scene.layer(0).map.bytes(), front);
    EXPECT_EQ(form->scene.layer(1).map.bytes(), back);
    EXPECT_EQ(form->picTileSet->image(), backTileSet);
    EXPECT_EQ(form->picTileMap->image(), shown);
    EXPECT_FALSE(form->History->IsChanged(form->Layers[0].id));
    EXPECT_FALSE(form->History->IsChanged(form->Layers[1].id));
    form->lstLayers->item(0)->setCheckState(Qt::Checked);
    // BG1 is scrolled down by 16, so its row 3, at pixel 24, is at screen pixel 24 - 16 = 8. That
    // is row 1 of the unscrolled BG0, where tile 5 is.
    EXPECT_EQ(Cell(2, 3), FrontTile(5)) << "the active layer is 16 pixels further down the screen";
    EXPECT_EQ(Cell(2, 1), BackTile(7)) << "above BG0's map, which wraps at 256 pixels, nothing is in front";
}

// Both maps painted and saved to their files, then the project written;
// its text. BG1 stays the active layer.
QByteArray LayersWindowTest::SaveSceneProject(const QString& project)
{
    // Both maps are painted so that Save All asks for a file for each. The names are taken in the
    // order queued: BG0's map, BG1's map, then the project. The text is empty if the project file
    // cannot be opened, which makes the checks of the callers fail.
    Paint(3, 0, 0);
    SelectRow(0);
    Paint(9, 4, 4);
    SelectRow(1);
    dialogs.queueFile(folder.filePath(QStringLiteral("front.raw")));
    dialogs.queueFile(folder.filePath(QStringLiteral("back.raw")));
    form->mnuSaveAll->trigger();
    dialogs.queueFile(project);
    form->mnuSaveProject->trigger();
    QFile file(project);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(LayersWindowTest, SaveProjectAsKeepsEveryLayerAsVersionTwo)
{
    form->txtLayerName->setText(QStringLiteral("Box art"));
    emit form->txtLayerName->editingFinished();
    const QString project = folder.filePath(QStringLiteral("screen.quilproj"));
    const QByteArray text = SaveSceneProject(project);
    // Two layers need the form with a list of layers, version 2; a scene of one layer is written
    // as version 1.
    EXPECT_TRUE(text.startsWith("{\n  \"version\": 2,\n  \"layers\": [\n")) << text.toStdString();
    // The map is named relative to the project's folder, so the folder can be moved as a whole.
    EXPECT_TRUE(text.contains("\"map\": \"front.raw\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"name\": \"Box art\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"activeLayer\": 1")) << text.toStdString();
}

// With a project file, Save All writes it too: what changed in the scene
// since is in it.
TEST_F(LayersWindowTest, SaveAllSavesTheProjectWhenItHasAFile)
{
    const QString project = folder.filePath(QStringLiteral("screen.quilproj"));
    SaveSceneProject(project);
    // Changes both kinds of content: a cell, which goes to back.raw, and a priority, which is kept
    // in the project file alone.
    Paint(4, 1, 0);
    form->spnLayerPriority->setValue(0);
    dialogs.clearRecords();
    form->mnuSaveAll->trigger();
    // The maps and the project have their files from the first save, so no name is asked for.
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_FALSE(form->History->IsChanged());
    QFile map(folder.filePath(QStringLiteral("back.raw")));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    const QByteArray written = map.readAll();
    EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), form->Map().bytes());
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const qsizetype back = text.indexOf("back.raw");
    ASSERT_GT(back, 0) << text.toStdString();
    // The search begins at BG1's map name, so that BG0's priority, which is 0 as well, cannot
    // satisfy it. The 80 bytes must reach as far as the priority field.
    EXPECT_TRUE(text.mid(back, 80).contains("\"priority\": 0")) << text.toStdString();
}

// A hand-written project with fields that cannot be used and a tile set
// that cannot be read: each is told, the rest opens, no file is touched.
TEST_F(LayersWindowTest, AProjectsUnusableFieldsAndUnreadableTileSetAreToldAndTheRestOpens)
{
    // Run for the files it leaves: front.raw and back.raw, which the hand-written project names.
    SaveSceneProject(folder.filePath(QStringLiteral("screen.quilproj")));
    const std::vector<std::uint8_t> front = form->scene.layer(0).map.bytes();
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    // Starts as a PNG does but goes on with filler, so it is recognised by its beginning and then
    // fails to be read. The length 8 is given because the bytes are not meant as plain text.
    const QByteArray brokenBytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, '\x5a');
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write(brokenBytes);
    brokenFile.close();
    const QString project = folder.filePath(QStringLiteral("hand.quilproj"));
    const QByteArray text = QStringLiteral(R"({"version": 2, "layers": [
 {"name": "Logo", "tileSet": "%1", "map": "front.raw"},
 {"name": "Box", "tileSet": "broken.png", "map": "back.raw", "priority": 7},
 {"tileSet": "%2", "scroll": [-1, 8]},
 {},
 {"name": "Fifth"}],
 "activeLayer": 0})")
                                .arg(form->Layers[0].tileSet.path, form->State.TileSetPath)
                                .toUtf8();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    restartWindow();
    dialogs.clearRecords();
    dialogs.queueFile(project);
    form->mnuOpenProject->trigger();
    // The unusable fields share one message, and the tile set that cannot be read has its own.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Parts of the project \"%1\" can't be used:\n"
                             "Line 3, field \"layers[1].priority\": must be a whole number from 0 to 3; "
                             "1, the BG number, is used instead.\n"
                             "Line 4, field \"layers[2].scroll[0]\": must be a whole number from 0 to 511; "
                             "0 is used instead.\n"
                             "Line 6, field \"layers[4]\": is beyond BG3, the last of 4 layers; it is left out.\n"
                             "The rest of the project is opened.")
                  .arg(project));
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral("The tile set \"%1\" of layer BG1 (\"Box\") can't be opened.\n"
                             "This is no PNG, BMP or GIF picture that can be read, nor console tile data "
                             "(.4bpp, .8bpp, .lz, .rl).\nThe rest of the project is opened.")
                  .arg(broken));
    for (const MessageRequest& message : dialogs.messages()) {
        EXPECT_EQ(message.icon, MsgIcon::Exclamation);
        EXPECT_EQ(message.title, QStringLiteral("WARNING"));
    }
    ASSERT_EQ(form->scene.layerCount(), 4);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("BG0 Logo"), QStringLiteral("BG1 Box"), QStringLiteral("BG2"),
                                   QStringLiteral("BG3")}));
    EXPECT_EQ(form->scene.activeIndex(), 0);
    EXPECT_EQ(form->Map().bytes(), front);
    EXPECT_EQ(form->scene.layer(1).properties.priority, 1);
    // The two scroll values are judged one by one: -1 is replaced by 0, while the 8 beside it is
    // kept.
    EXPECT_EQ(form->scene.layer(2).properties.scrollX, 0);
    EXPECT_EQ(form->scene.layer(2).properties.scrollY, 8);
    // The window's own record holds no path for a tile set that did not open; BG2's, named by its
    // full path, did open.
    EXPECT_TRUE(form->Layers[1].tileSet.path.isEmpty());
    EXPECT_FALSE(form->Layers[2].tileSet.path.isEmpty());
    EXPECT_TRUE(brokenFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(brokenFile.readAll(), brokenBytes);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);

    // Saved again, the project still names the files that did not open,
    // also once their layer was shown.
    SelectRow(1);
    SelectRow(0);
    const QString again = folder.filePath(QStringLiteral("again.quilproj"));
    dialogs.queueFile(again);
    form->mnuSaveProject->trigger();
    QFile saved(again);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray savedText = saved.readAll();
    // Read back with the project reader, which also shows that the values put in place of the
    // unusable ones were saved: reading gives no more warnings.
    const ProjectRead read = ReadProject(savedText.toStdString());
    ASSERT_TRUE(read.project) << savedText.toStdString();
    EXPECT_TRUE(read.warnings.empty());
    ASSERT_EQ(read.project->layers.size(), 4u);
    EXPECT_EQ(read.project->layers[1].tileSet, "broken.png");
    EXPECT_EQ(read.project->layers[1].map, "back.raw");
    // The hand-written layer gave no size for its map, and saving must not add one.
    EXPECT_FALSE(read.project->layers[1].mapSize);
    EXPECT_EQ(read.project->layers[1].priority, 1);
    EXPECT_EQ(read.project->layers[0].map, "front.raw");
    EXPECT_EQ(read.project->layers[2].scrollY, 8);
}

TEST_F(LayersWindowTest, AProjectOfOneLayerOpensAsOneLayer)
{
    form->cmdRemoveLayer->click();
    const QString project = folder.filePath(QStringLiteral("one.quilproj"));
    dialogs.queueFile(project);
    form->mnuSaveProject->trigger();
    // A second layer is added after saving, so opening the project has to take a layer away and
    // not only fill the one there is.
    form->cmdAddLayer->click();
    dialogs.queueFile(project);
    form->mnuOpenProject->trigger();
    EXPECT_EQ(form->scene.layerCount(), 1);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("BG0")});
    EXPECT_EQ(form->picTileSet->image(), frontTileSet);
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Opening must not rewrite the file in the newer form, so it is read only after the project
    // was opened.
    EXPECT_TRUE(text.startsWith("{\n  \"version\": 1,\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("layers")) << "kept as a project of one layer";
}

}  // namespace

}  // namespace quil
