/*
 * Drives the palette window's grid through a real main form with simulated clicks, then checks
 * both the state behind it and the pixels painted. The fixture turns a palette slot, bank * 16 +
 * colour, into a point on the grid, so that the tests can click a swatch or read its colour back.
 * Dialogs are scripted: an answer has to be queued before the click or menu action that opens its
 * dialog. The tests follow colours from palette files or the colour dialog into the form's
 * palette, and from there to swatches, map, tile set and saved files.
 */
#include "PaletteWindowTest.h"

#include "app/SettingsKeys.h"
#include "palettewindow/PaletteGrid.h"
#include "platform/PictureArea.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>
#include <QTest>

namespace quil {
namespace {

class PaletteGridTest : public PaletteWindowTest {
protected:
    PaletteGrid& grid() const { return *form->picPalette; }

    QPoint swatch(int slot) const { return grid().swatchRect(slot).center(); }

    // Reads the colour from a rendering of the grid, so it tests the painting and not just the
    // palette behind it. Alpha is forced to opaque to leave only red, green and blue to differ.
    // Widget coordinates serve as image coordinates, which holds at a device pixel ratio of 1.
    std::uint32_t swatchPixel(int slot) const
    {
        return grid().grab().toImage().pixel(swatch(slot)) | 0xff000000u;
    }

    // The row's menu, as a right-click on the row's label pops it up.
    QMenu* rowMenu(int bank)
    {
        // x = 6 falls on the label, left of the swatches; the height is that of the bank's first
        // swatch, slot 144 for bank 9.
        QTest::mouseClick(&grid(), Qt::RightButton, {}, QPoint(6, grid().swatchRect(bank * 16).center().y()));
        return grid().findChild<QMenu*>(QStringLiteral("mnuPaletteRow"));
    }

    void choose(QMenu* menu, int item)
    {
        // The action is fetched while the menu is still open, and the menu is closed before the
        // action runs, so no popup is up when the action's dialog is asked for.
        QAction* action = menu->actions()[item];
        menu->close();
        action->trigger();
    }
};

TEST_F(PaletteGridTest, TheWindowIsRememberedAndItsRowsTellWhereEachBankComesFrom)
{
    ASSERT_NE(form->dckPalette, nullptr);
    EXPECT_EQ(form->dckPalette->objectName(), "dckPalette");
    EXPECT_EQ(grid().objectName(), "picPalette");
    EXPECT_FALSE(form->dckPalette->isVisible());
    form->mnuPaletteWindow->trigger();
    EXPECT_TRUE(form->mnuPaletteWindow->isChecked());
    EXPECT_TRUE(form->dckPalette->isVisible());
    EXPECT_EQ(grid().labels()[0], "Pal 0 [01] empty");
    // The window was left open, so the new form has to show it again from what was remembered.
    restartWindow();
    EXPECT_TRUE(form->mnuPaletteWindow->isChecked());
    EXPECT_TRUE(form->dckPalette->isVisible());

    openTileSet();
    openPalette(jascFile(QStringLiteral("title.pal"), 16, 1), 13);
    // The 32 colours need two banks and land in 0 and 1 although 4 is passed; the 16 of title.pal
    // go to bank 13 as asked.
    openPalette(jascFile(QStringLiteral("big.pal"), 32, 2), 4);
    const QStringList labels = grid().labels();
    ASSERT_EQ(labels.size(), 16);
    EXPECT_EQ(labels[0], "Pal 0 [01] big.pal");
    EXPECT_EQ(labels[1], "Pal 1 [02] big.pal");
    EXPECT_EQ(labels[2], "Pal 2 [03] tile set");
    // A label gives the bank as a hexadecimal digit and then counted from 1 in decimal: bank 13 is
    // D and [14].
    EXPECT_EQ(labels[13], "Pal D [14] title.pal");
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(swatchPixel(13 * 16 + i), Console(FileColour(1, i))) << i;
        EXPECT_EQ(swatchPixel(16 + i), Console(FileColour(2, 16 + i))) << i;
    }
    form->mnuPaletteWindow->trigger();
    EXPECT_FALSE(form->dckPalette->isVisible());
    // The setting is already off here, with no restart in between.
    EXPECT_FALSE(QSettings().value(settings::ShowPaletteWindow).toBool());
}

TEST_F(PaletteGridTest, AClickOnASwatchSelectsItsBank)
{
    openTileSet();
    // Slots 210, 5 and 255 lie in banks 13, 0 and 15, so both ends of the table are covered.
    for (const int slot : {13 * 16 + 2, 5, 255}) {
        QTest::mouseClick(&grid(), Qt::LeftButton, {}, swatch(slot));
        EXPECT_EQ(form->cmbPal->currentIndex(), slot / 16);
    }
}

// The colour chosen is cut to console colour, and the swatch, the map and
// the tile set show it at once; a cancelled dialog changes nothing.
TEST_F(PaletteGridTest, ADoubleClickEditsTheColourEverywhereItShows)
{
    openTileSet();
    form->mnuPaletteColours->trigger();
    // Tile 1 in bank 5 at cell (0, 0).
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(10, 2));
    // The bank is chosen before the map is clicked, because the painted cell takes the bank
    // selected at that moment.
    form->cmbPal->setCurrentIndex(5);
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(3, 3));
    const int slot = 5 * 16 + 3;
    const std::uint32_t cut = Console(qRgb(203, 98, 46));

    dialogs.queueColourCancel();
    const ConsolePalette before = form->Palette->palette();
    QTest::mouseDClick(&grid(), Qt::LeftButton, {}, swatch(slot));
    ASSERT_EQ(dialogs.colourRequests().size(), 1u);
    EXPECT_EQ(dialogs.colourRequests()[0].initial.rgb(), before[slot]);
    EXPECT_EQ(form->Palette->palette(), before);

    dialogs.queueColour(QColor(203, 98, 46));
    QTest::mouseDClick(&grid(), Qt::LeftButton, {}, swatch(slot));
    EXPECT_EQ(form->Palette->palette()[slot], cut);
    EXPECT_EQ(swatchPixel(slot), cut);
    int shownInMap = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Tile 1 starts at pixel column 8 of the tile set, while its painted copy starts at
            // column 0 of the map. Only pixels with colour 3 within the bank use the edited slot,
            // 83.
            const int index = form->Palette->tileSet().at(8 + x, y);
            if (index % 16 != 3) continue;
            ++shownInMap;
            EXPECT_EQ(form->picTileMap->image().pixel(x, y), cut);
            EXPECT_EQ(form->picTileSet->image().pixel(8 + x, y), cut);
        }
    // Without a matching pixel the loop would pass having compared nothing.
    EXPECT_GT(shownInMap, 0);
    EXPECT_EQ(grid().labels()[5], "Pal 5 [06] edited");
}

// An edited colour redraws only the cells of its bank, and the map then
// shows what a whole redraw would.
TEST_F(PaletteGridTest, AnEditRedrawsTheCellsOfItsBankAsAWholeRedrawWould)
{
    openTileSet();
    form->mnuPaletteColours->trigger();
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(10, 2));
    for (int cell = 0; cell < 12; ++cell) {
        // Banks run 4, 5, 6, 4 and so on along the top row, so cell 0 is in bank 4 and cell 1, at
        // pixels 8 to 15, in bank 5.
        form->cmbPal->setCurrentIndex(cell % 3 + 4);
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(cell * 8 + 3, 3));
    }
    const QImage before = form->picTileMap->image().copy();
    dialogs.queueColour(QColor(203, 98, 46));
    QTest::mouseDClick(&grid(), Qt::LeftButton, {}, swatch(5 * 16 + 3));
    const QImage edited = form->picTileMap->image().copy();
    EXPECT_NE(edited.copy(8, 0, 8, 8), before.copy(8, 0, 8, 8)) << "a cell of bank 5";
    EXPECT_EQ(edited.copy(0, 0, 8, 8), before.copy(0, 0, 8, 8)) << "a cell of bank 4";
    // Redrawing everything must leave the picture as it is; a bank 5 cell the edit had missed
    // would change here.
    DrawMapInPaletteColours(*form);
    EXPECT_EQ(form->picTileMap->image(), edited);
}

// The steps build on each other: the save writes the colours just loaded, and the clear takes
// those same colours away.
TEST_F(PaletteGridTest, ARowsMenuLoadsSavesAndClearsItsBank)
{
    openTileSet();
    QMenu* menu = rowMenu(9);
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Load Palette into Pal 9 [10]...", "Save Pal 9 [10] As...", "Clear Pal 9 [10]"}));

    dialogs.queueFile(jascFile(QStringLiteral("nine.pal"), 16, 3));
    choose(menu, 0);
    EXPECT_EQ(dialogs.fileRequests().back().title, "Open a Palette for Pal 9 [10]...");
    EXPECT_EQ(grid().labels()[9], "Pal 9 [10] nine.pal");
    EXPECT_EQ(form->Palette->palette()[9 * 16 + 4], Console(FileColour(3, 4)));

    const QString saved = files.path(QStringLiteral("row.gpl"));
    dialogs.queueFile(saved, 2);
    // The menu is popped up afresh for each choice, as choosing closes it.
    choose(rowMenu(9), 1);
    EXPECT_EQ(dialogs.fileRequests().back().title, "Save Pal 9 [10] As...");
    const PaletteRead read = ReadBack(saved);
    ASSERT_FALSE(read.problem);
    ASSERT_EQ(read.palette.count, 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(read.palette[i], Console(FileColour(3, i))) << i;

    // Clearing does not blank the bank: the tile set's own colours come back, and the label names
    // them as the source.
    choose(rowMenu(9), 2);
    EXPECT_EQ(grid().labels()[9], "Pal 9 [10] tile set");
    EXPECT_EQ(form->Palette->palette()[9 * 16 + 4], form->Palette->tileSetColours()[9 * 16 + 4]);
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace quil
