/*
 * Compares a newly made window, before any file is opened, with the state it is expected to start
 * in. Two tables hold the expected menu items and controls, and their tests find each row's object
 * by name and compare its properties one by one. The other tests cover what does not fit a row:
 * the order of the menus, the palette list, text limits, picture and outline geometry, the
 * window's size and clicks on disabled pictures. An object that is renamed, or whose starting
 * state changes on purpose, needs its row changed too.
 */
#include "support/FormTest.h"

#include "app/SetEditorEnabled.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace quil {
namespace {

using InitialStateTest = FormTest;

// The flags are the item's own, whatever the state of the menu that holds it. The caption includes
// the & of the access key.
struct MenuItemRow {
    const char* name;
    const char* caption;
    bool enabled;
    bool visible;
    // An unchecked item that can be checked has false here, which is not the same as nullopt:
    // mnu8BPP has false, mnuFile has nullopt.
    std::optional<bool> checked;  // nullopt: no check mark
    // Written in Qt's portable form, such as "Ctrl+Shift+S". An empty text means that the item has
    // no shortcut.
    const char* shortcut;
};

// Rows are worked through from top to bottom, and the test shows each item as it goes, so the
// order can matter. Commands inside a disabled menu are still listed as enabled, as mnuHMore is
// within mnuChangeSize. Of the palettes, only the first, the last and the two around the change
// from digit to letter are listed: index 9 reads "9 [10]" and index 10 reads "A [11]".
const MenuItemRow MenuItemRows[] = {
    {"mnuFile", "&File", true, true, {}, ""},
    {"mnuOpenTileMap", "&Open TileMap", false, false, {}, "Ctrl+O"},
    // Save As follows Save: it comes first, so the test's showing of Save
    // does not show it.
    {"mnuSaveTileMapAs", "Save TileMap &As...", false, false, {}, "Ctrl+Shift+S"},
    {"mnuSaveTileMap", "&Save TileMap", false, false, {}, "Ctrl+S"},
    {"mnuSep1", "", true, false, {}, ""},
    {"mnuOpenTileSet", "Open Tile&Set", true, true, {}, ""},
    {"mnuOpenProject", "Open Pro&ject...", true, true, {}, ""},
    {"mnuSaveProject", "Save P&roject As...", true, true, {}, ""},
    {"mnuSep2", "", true, true, {}, ""},
    {"mnuRecent", "Recent &Files", false, true, {}, ""},
    {"mnuClearRecent", "Clear Recent Files", true, true, {}, ""},
    {"mnuExit", "Exit", true, true, {}, "Ctrl+X"},
    {"mnuEdit", "&Edit", true, true, {}, ""},
    {"mnuUndo", "&Undo", false, true, {}, "Ctrl+Z"},
    {"mnuRedo", "&Redo", false, true, {}, "Ctrl+Y"},
    {"mnuSepUndo", "", true, true, {}, ""},
    {"mnuChangeMode", "&Mode", true, true, {}, ""},
    {"mnu4BPP", "4BPP", true, true, true, ""},
    {"mnu8BPP", "8BPP", true, true, false, ""},
    {"mnu8BPPText", "8BPP Text (2-Byte Entries)", true, true, false, ""},
    {"mnuScreenblockOrder", "Screen&block Order", true, true, false, ""},
    {"mnuChangeSize", "TileMap &Size", false, true, {}, ""},
    {"mnuHMore", "Increase Height", true, true, {}, ""},
    {"mnuHLess", "Decrease Height", true, true, {}, ""},
    {"mnuSep3", "", true, true, {}, ""},
    {"mnuWMore", "Increase Width", true, true, {}, ""},
    {"mnuWLess", "Decrease Width", true, true, {}, ""},
    {"mnuSep4", "", true, true, {}, ""},
    {"mnuEnterSize", "&Enter Size", true, true, false, ""},
    {"mnuPresetSizes", "&Preset Sizes", true, true, {}, ""},
    {"mnuPreset(0)", "FR/LG World Map", true, true, {}, ""},
    {"mnuPreset(1)", "FR/LG Title Screen", true, true, {}, ""},
    {"mnuPreset(2)", "R/S World Map", true, true, {}, ""},
    {"mnuPreset(3)", "R/S Title Screen", true, true, {}, ""},
    {"mnuPreset(4)", "Emerald World Map", true, true, {}, ""},
    {"mnuPreset(5)", "Emerald Title Screen", true, true, {}, ""},
    {"mnuShiftOptions", "&Shift TileMap", false, true, {}, ""},
    {"mnuShift(0)", "Up", true, true, {}, ""},
    {"mnuShift(1)", "Down", true, true, {}, ""},
    {"mnuShift(2)", "Right", true, true, {}, ""},
    {"mnuShift(3)", "Left", true, true, {}, ""},
    {"mnuZoom", "&Zoom", false, false, {}, ""},
    {"mnuZoomSet(1)", "x1", true, true, true, ""},
    {"mnuZoomSet(2)", "x2", true, true, false, ""},
    {"mnuExtraTools", "E&xtra", false, true, {}, ""},
    {"mnuChangePals", "Change All Palettes", true, true, {}, ""},
    {"mnuChangePal(0)", "Palette &0 [01]", true, true, {}, ""},
    {"mnuChangePal(9)", "Palette &9 [10]", true, true, {}, ""},
    {"mnuChangePal(10)", "Palette &A [11]", true, true, {}, ""},
    {"mnuChangePal(15)", "Palette &F [16]", true, true, {}, ""},
    {"mnuRepoint", "Repointer...", true, false, {}, ""},
    {"mnuView", "&View", true, true, {}, ""},
    {"mnuZoomIn", "Zoom &In", true, true, {}, "Ctrl++"},
    {"mnuZoomOut", "Zoom &Out", false, true, {}, "Ctrl+-"},
    {"mnuZoomReset", "&Actual Size", true, true, {}, "Ctrl+0"},
    {"mnuViewSep1", "", true, true, {}, ""},
    {"mnuShowGrid", "Show &Grid", true, true, false, "Ctrl+G"},
    {"mnuShowScreen", "Show &Screen Outline", true, true, false, ""},
    {"mnuHelp", "&Help", true, true, {}, ""},
    {"mnuAbout", "About", true, true, {}, ""},
};

TEST_F(InitialStateTest, MenuItems)
{
    for (const MenuItemRow& row : MenuItemRows) {
        // Adds the item's name to a failure, which would otherwise give only the line within the
        // loop.
        SCOPED_TRACE(row.name);
        const QString name = QLatin1String(row.name);
        QAction* item = nullptr;
        // A submenu keeps its caption and flags in its menu action, while plain commands and
        // separators are actions themselves.
        if (auto* menu = child<QMenu>(name)) {
            item = menu->menuAction();
        } else {
            item = action(name);
        }
        ASSERT_NE(item, nullptr);
        // A separator's text is not compared. Its row must have an empty caption, which catches a
        // command that was turned into a separator by mistake.
        if (item->isSeparator()) {
            EXPECT_TRUE(QLatin1String(row.caption).isEmpty());
        } else {
            EXPECT_EQ(item->text(), QLatin1String(row.caption));
        }
        // This has to be read before the item is shown below, which would make it true for all
        // rows.
        EXPECT_EQ(item->isVisible(), row.visible);
        // A hidden item reads as disabled; its own flag shows once it is visible.
        item->setVisible(true);
        EXPECT_EQ(item->isEnabled(), row.enabled);
        EXPECT_EQ(item->isCheckable(), row.checked.has_value());
        // An item that can't be checked is expected to read as unchecked, hence the false for
        // nullopt.
        EXPECT_EQ(item->isChecked(), row.checked.value_or(false));
        EXPECT_EQ(item->shortcut().toString(), QLatin1String(row.shortcut));
    }
}

// The names are compared as one string for each menu, so an item that is added, lost or moved
// fails the test, and the message shows the whole order. Hidden items count too, because actions()
// returns them as well.
TEST_F(InitialStateTest, MenuOrder)
{
    auto names = [](const QMenu* menu) {
        QStringList list;
        for (const QAction* item : menu->actions()) {
            // An action without a name still leaves its mark, as two spaces in a row.
            list << item->objectName();
        }
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(names(form->mnuFile),
              QStringLiteral("mnuOpenTileMap mnuSaveTileMap mnuSaveTileMapAs mnuSaveAll mnuSep1 mnuOpenTileSet mnuSaveTileSet mnuSaveTileSetAs mnuOpenPalette "
                             "mnuSavePalette mnuImportImage mnuExportMap mnuExportSource mnuSepProject mnuOpenProject "
                             "mnuSaveProject mnuOpenRom mnuSep2 mnuRecent mnuSepRecent mnuExit"));
    // The eight file entries exist from the start, although no file has been opened yet.
    EXPECT_EQ(names(form->mnuRecent),
              QStringLiteral("mnuRecentFile(0) mnuRecentFile(1) mnuRecentFile(2) mnuRecentFile(3) mnuRecentFile(4) "
                             "mnuRecentFile(5) mnuRecentFile(6) mnuRecentFile(7) mnuSepClearRecent mnuClearRecent"));
    EXPECT_EQ(names(form->mnuEdit),
              QStringLiteral("mnuUndo mnuRedo mnuSepUndo mnuToolPencil mnuToolSelect mnuToolFill mnuSepTools "
                             "mnuCut mnuCopy mnuPaste mnuDelete mnuSelectAll mnuSelectNone mnuFlipBrushH "
                             "mnuFlipBrushV mnuPaintWhat mnuTiles mnuSepEditTools mnuChangeMode mnuScreenblockOrder "
                             "mnuChangeSize mnuShiftOptions mnuZoom mnuExtraTools mnuOptimiseTileSet"));
    EXPECT_EQ(names(form->mnuChangeMode), QStringLiteral("mnu4BPP mnu8BPP mnu8BPPText"));
    EXPECT_EQ(names(form->mnuChangeSize),
              QStringLiteral("mnuHMore mnuHLess mnuSep3 mnuWMore mnuWLess mnuSep4 mnuEnterSize mnuPresetSizes"));
    EXPECT_EQ(names(form->mnuExtraTools), QStringLiteral("mnuChangePals mnuRepoint"));
    // The palette commands are only counted here. The captions of four of them are in the table
    // above.
    EXPECT_EQ(form->mnuChangePals->actions().size(), 16);
    EXPECT_EQ(names(form->mnuView),
              QStringLiteral("mnuZoomIn mnuZoomOut mnuZoomReset mnuViewSep1 mnuShowGrid mnuShowScreen "
                             "mnuSepPalette mnuPaletteColours mnuPaletteWindow mnuTileEditor mnuShowTileUses mnuSepLayers mnuLayersWindow "
                             "mnuShowAllLayers mnuRomWindow"));
    // The table compares only the first shortcut. The second one lets Ctrl and the = key zoom in
    // on keyboards where + needs Shift.
    EXPECT_EQ(form->mnuZoomIn->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    QStringList bar;
    for (const QAction* item : form->menuBar()->actions()) {
        bar << item->objectName();
    }
    EXPECT_EQ(bar, (QStringList{"mnuFile", "mnuEdit", "mnuView", "mnuHelp"}));
}

// The text a control shows, whatever its kind.
QString shownText(const QWidget* control)
{
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    // Covers push buttons and check boxes alike, since both derive from QAbstractButton.
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* box = qobject_cast<const QLineEdit*>(control)) {
        return box->text();
    }
    // Pictures, scroll bars and the combo box end up here. A null QString equals the empty text in
    // their rows.
    return {};
}

// As with the menu rows, both flags belong to the control itself and leave out the state of its
// parents.
struct ControlRow {
    const char* name;
    const char* text;
    bool enabled;
    bool visible;
    const char* toolTip;
};

// A control can be listed as on inside one that is off, or the other way round: picTSHold is on,
// while picTileSet within it is off.
const ControlRow ControlRows[] = {
    {"frmTileSet", "TileSet [X = 00 | Y = 00]", false, true, ""},
    {"picTSHold", "", true, true, ""},
    {"picTileSet", "", false, true, ""},
    {"HTSScroll", "", false, false, ""},
    {"VTSScroll", "", false, false, ""},
    {"frmTileMap", "TileMap [X = 00 | Y = 00]", false, true, ""},
    {"picTMHold", "", true, true, ""},
    {"picTileMap", "", false, true, ""},
    {"HTMScroll", "", false, false, ""},
    {"VTMScroll", "", false, false, ""},
    {"frmBlockInfo", "Block Settings", false, true, ""},
    {"frpicBlockInfo", "", true, true, ""},
    {"lblSelectedTile", "Selected Tile:", false, true, ""},
    {"picSelected", "", false, false, ""},
    {"picBig", "", false, true, ""},
    {"lblTileNr", "No. 000", false, true, ""},
    {"chkFlipH", "Flip Horizontal", false, true, "Flips the tile horizontal"},
    {"chkFlipV", "Flip Vertical", false, true, "Flips the tile vertical"},
    {"cmbPal", "", false, true, ""},
    {"frmSize", "TileMap (30, 20)", false, true, ""},
    {"frpicSize", "", true, true, ""},
    {"picChangeSize", "", true, true, ""},
    {"lblWidth(1)", "Width", false, true, ""},
    {"lblHeight(1)", "Height", false, true, ""},
    {"cmdWLess", "-", false, true, "Decrease width"},
    {"cmdWMore", "+", false, true, "Increase width"},
    {"cmdHLess", "-", false, true, "Decrease height"},
    {"cmdHMore", "+", false, true, "Increase height"},
    {"picEnterSize", "", false, false, ""},
    {"lblWidth(0)", "Width", false, true, ""},
    {"lblHeight(0)", "Height", false, true, ""},
    {"txtTMW", "30", false, true, "Width in blocks"},
    {"txtTMH", "20", false, true, "Height in blocks"},
    {"lblShift", "Shift", false, true, ""},
    {"cmdShiftTM(0)", "U", false, true, ""},
    {"cmdShiftTM(1)", "D", false, true, ""},
    {"cmdShiftTM(2)", "R", false, true, ""},
    {"cmdShiftTM(3)", "L", false, true, ""},
    {"frmSaveSettings", "Save Settings", false, true, ""},
    {"frpicSettings", "", true, true, ""},
    {"chkExtraBytes", "Add x bytes to end of file..", false, true, ""},
    {"txtExtraBytes", "0", false, true, ""},
    {"lblBytes", "Bytes", false, true, ""},
};

TEST_F(InitialStateTest, Controls)
{
    for (const ControlRow& row : ControlRows) {
        SCOPED_TRACE(row.name);
        const QWidget* control = child<QWidget>(QLatin1String(row.name));
        // Stops at the first missing name, because the checks below use the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(shownText(control), QLatin1String(row.text));
        // isEnabled() would be false for everything inside a disabled frame and so hide a
        // control's own flag.
        EXPECT_EQ(IsOwnEnabled(*control), row.enabled);
        // isHidden() reads the control's own state, whereas isVisible() would also depend on its
        // parents being shown.
        EXPECT_EQ(!control->isHidden(), row.visible);
        EXPECT_EQ(control->toolTip(), QLatin1String(row.toolTip));
        if (auto* box = qobject_cast<const QCheckBox*>(control)) {
            // The table has no column for this, as all check boxes start unchecked.
            EXPECT_FALSE(box->isChecked());
        }
    }
    // Every frame is off, so nothing inside one can be used.
    for (const char* name : {"picTileSet", "picTileMap", "cmbPal", "chkFlipH", "txtTMW"}) {
        // Here isEnabled() is the right call, because it takes the parents into account. chkFlipH
        // would fail if its frame were on.
        EXPECT_FALSE(child<QWidget>(QLatin1String(name))->isEnabled()) << name;
    }
}

TEST_F(InitialStateTest, PaletteListHasSixteenEntriesAndNoneSelected)
{
    ASSERT_EQ(form->cmbPal->count(), 16);
    // The digit is the index in hexadecimal and the number in brackets counts from 1, so index 10
    // reads "Pal A [11]".
    EXPECT_EQ(form->cmbPal->itemText(0), QStringLiteral("Pal 0 [01]"));
    EXPECT_EQ(form->cmbPal->itemText(9), QStringLiteral("Pal 9 [10]"));
    EXPECT_EQ(form->cmbPal->itemText(10), QStringLiteral("Pal A [11]"));
    EXPECT_EQ(form->cmbPal->itemText(15), QStringLiteral("Pal F [16]"));
    // Qt selects the first entry added to an empty combo box, so the selection has to be cleared
    // after filling the list.
    EXPECT_EQ(form->cmbPal->currentIndex(), -1);
    EXPECT_FALSE(form->cmbPal->isEditable());
}

TEST_F(InitialStateTest, TextBoxLimits)
{
    // Two characters allow a width or height of up to 99 blocks, and six allow up to 999999 extra
    // bytes.
    EXPECT_EQ(form->txtTMW->maxLength(), 2);
    EXPECT_EQ(form->txtTMH->maxLength(), 2);
    EXPECT_EQ(form->txtExtraBytes->maxLength(), 6);
    // alignment() can hold a vertical flag as well, so the single bit is tested instead of the
    // whole value.
    EXPECT_TRUE(form->txtTMW->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(form->txtExtraBytes->alignment() & Qt::AlignRight);
}

TEST_F(InitialStateTest, ViewportsPicturesAndOutlines)
{
    EXPECT_EQ(form->picTSHold->size(), QSize(240, 169));
    EXPECT_EQ(form->picTMHold->size(), QSize(544, 216));
    // Each picture is a child of its viewport, which cuts off whatever reaches beyond it.
    EXPECT_EQ(form->picTileSet->parentWidget(), form->picTSHold);
    EXPECT_EQ(form->picTileMap->parentWidget(), form->picTMHold);
    // 128 pixels are 16 tiles of 8 in each direction.
    EXPECT_EQ(form->picTileSet->geometry(), QRect(0, 0, 128, 128));
    // 240 x 160 pixels are 30 x 20 tiles, the same size that frmSize and the two text boxes show
    // at the start.
    EXPECT_EQ(form->picTileMap->geometry(), QRect(0, 0, 240, 160));
    // Image and widget have the same size, so one image pixel takes one screen pixel.
    EXPECT_EQ(form->picTileSet->image().size(), QSize(128, 128));
    EXPECT_EQ(form->picTileMap->image().size(), QSize(240, 160));
    for (OutlineShape* outline : {form->shpTileSet, form->shpTileMap}) {
        // The outline runs one pixel outside the 8 x 8 tile at (0, 0): it starts at -1 and
        // measures 1 + 8 + 1 = 10.
        EXPECT_EQ(outline->geometry(), QRect(-1, -1, 10, 10));
        // Without this the outline would take the clicks meant for the tile beneath it.
        EXPECT_TRUE(outline->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // As children of the pictures, the outlines are placed in picture coordinates and move along
    // with the pictures.
    EXPECT_EQ(form->shpTileSet->parentWidget(), form->picTileSet);
    EXPECT_EQ(form->shpTileMap->parentWidget(), form->picTileMap);
    // Only a lower limit is checked for the two previews: 48 pixels are one tile at six times its
    // size, and 8 are one tile at its own size.
    EXPECT_GE(form->picBig->image().width(), 48);
    EXPECT_GE(form->picBig->image().height(), 48);
    EXPECT_GE(form->picSelected->image().width(), 8);
    EXPECT_GE(form->picSelected->image().height(), 8);
    for (ScrollBar* bar : {form->HTSScroll, form->VTSScroll, form->HTMScroll, form->VTMScroll}) {
        // Both pictures fit their viewports, 128 x 128 in 240 x 169 and 240 x 160 in 544 x 216, so
        // there is nothing to scroll.
        EXPECT_EQ(bar->farEnd(), 0);
        EXPECT_EQ(bar->value(), 0);
    }
}

// It opens at the size of its controls and can only grow from there.
TEST_F(InitialStateTest, WindowOpensAtItsSmallestSizeAndCanBeMaximised)
{
    EXPECT_EQ(form->size(), form->minimumSize());
    EXPECT_EQ(form->centralWidget()->size(), QSize(584, 480));
    // Only the tool bar and the status bar are added to the controls' size.
    EXPECT_EQ(form->width(), 584);
    // The bar heights are read from the widgets, since they can differ with the style and font,
    // while the 480 of the controls is fixed.
    EXPECT_EQ(form->height(),
              form->menuBar()->height() + form->tbrTools->height() + 480 + form->staMain->height());
    // Any large number would do. It shows that no maximum near the starting size was set.
    EXPECT_GT(form->maximumWidth(), 4000);
    EXPECT_GT(form->maximumHeight(), 4000);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(InitialStateTest, PictureAreasIgnoreClicksAtStart)
{
    int presses = 0;
    for (PictureArea* area : {form->picTileSet, form->picTileMap}) {
        QObject::connect(area, &PictureArea::mouseDown, [&presses] { ++presses; });
        // (4, 4) lies inside the first tile of both pictures, so only their being disabled can
        // keep the press from being reported.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(4, 4));
    }
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace quil
