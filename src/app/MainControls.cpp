/*
 * Gathers the editor window's controls and menu items into plain lists of pointers, read from the
 * form anew at each call, so the layout and the menus have to be built first. The lists of what
 * gets switched are made by subtraction: the full list, less the ones that stay on. A control or
 * item added to a full list is therefore switched too, unless it is also named in one of the lists
 * taken away. The lists own nothing, and no pointer in them is tested for null.
 */
#include "app/MainControls.h"

#include "app/RomWiring.h"
#include "romwindow/RomWindow.h"
#include "window/EditorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>

#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"

#include <algorithm>

namespace quil {

namespace {

// Compares addresses, not contents, so an item matches only if it is the very same object. The
// search is linear, which is enough for lists of this length.
template <typename T>
bool contains(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The arrays hold pointers to the concrete control type, and the range insert converts them to
// QWidget* one by one. T must therefore derive from QWidget, and its full definition must be
// included above.
template <typename T, std::size_t N>
void append(std::vector<QWidget*>& list, const std::array<T*, N>& controls)
{
    list.insert(list.end(), controls.begin(), controls.end());
}

// The menu actions of File, Edit and Mode are here for the sake of the items inside them: a
// submenu whose action is disabled cannot be opened, so Open TileSet, Exit and the three modes
// would be out of reach.
std::vector<QAction*> alwaysOnMenuItems(const EditorWindow& form)
{
    return {form.mnuFile->menuAction(), form.mnuOpenTileSet,  form.mnuExit,
            form.mnuEdit->menuAction(), form.mnuChangeMode->menuAction(),
            form.mnu4BPP,               form.mnu8BPP,
            form.mnu8BPPText};
}

}  // namespace

std::vector<QWidget*> AllControls(const EditorWindow& form)
{
    std::vector<QWidget*> list{
        form.frmTileSet,     form.picTSHold,    form.picTileSet,   form.HTSScroll,
        form.VTSScroll,      form.frmTileMap,   form.picTMHold,    form.picTileMap,
        form.HTMScroll,      form.VTMScroll,    form.frmBlockInfo, form.frpicBlockInfo,
        form.lblSelectedTile, form.picSelected, form.picBig,       form.lblTileNr,
        form.chkFlipH,       form.chkFlipV,     form.cmbPal,       form.frmSize,
        form.frpicSize,      form.picChangeSize, form.cmdWLess,    form.cmdWMore,
        form.cmdHLess,       form.cmdHMore,     form.picEnterSize, form.txtTMW,
        form.txtTMH,         form.lblShift,     form.frmSaveSettings, form.frpicSettings,
        form.chkExtraBytes,  form.txtExtraBytes, form.lblBytes};
    // Taken from LayoutControls rather than named again, so that what is added here is exactly
    // what SwitchedControls takes away.
    const std::vector<QWidget*> layout = LayoutControls(form);
    list.insert(list.end(), layout.begin(), layout.end());
    append(list, form.lblWidth);
    append(list, form.lblHeight);
    append(list, form.cmdShiftTM);
    return list;
}

std::vector<QAction*> AllMenuItems(const EditorWindow& form)
{
    std::vector<QAction*> list{
        form.mnuFile->menuAction(),   form.mnuOpenTileMap, form.mnuSaveTileMap,
        form.mnuSep1,                 form.mnuOpenTileSet, form.mnuSep2,
        form.mnuExit,                 form.mnuEdit->menuAction(),
        form.mnuChangeMode->menuAction(), form.mnu4BPP,    form.mnu8BPP,
        form.mnu8BPPText,
        form.mnuChangeSize->menuAction(), form.mnuHMore,   form.mnuHLess,
        form.mnuSep3,                 form.mnuWMore,       form.mnuWLess,
        form.mnuSep4,                 form.mnuEnterSize,   form.mnuPresetSizes->menuAction(),
        form.mnuShiftOptions->menuAction(), form.mnuZoom->menuAction(),
        form.mnuExtraTools->menuAction(), form.mnuChangePals->menuAction(),
        form.mnuRepoint,              form.mnuHelp->menuAction(), form.mnuAbout};
    list.insert(list.end(), form.mnuPreset.begin(), form.mnuPreset.end());
    list.insert(list.end(), form.mnuShift.begin(), form.mnuShift.end());
    // Slot 0 of mnuZoomSet is skipped because buildZoomMenu fills only slots 1 and 2, after the
    // zoom factors x1 and x2. Starting at begin() would put a pointer in the list that leads to no
    // item.
    list.insert(list.end(), form.mnuZoomSet.begin() + 1, form.mnuZoomSet.end());
    list.insert(list.end(), form.mnuChangePal.begin(), form.mnuChangePal.end());
    return list;
}

std::vector<QAction*> AddedMenuItems(const EditorWindow& form)
{
    std::vector<QAction*> list{form.mnuUndo, form.mnuRedo, form.mnuSepUndo,
                               form.mnuSaveTileMapAs, form.mnuOpenPalette, form.mnuSavePalette, form.mnuExportMap,
                               form.mnuSepProject, form.mnuOpenProject, form.mnuSaveProject,
                               form.mnuView->menuAction(), form.mnuZoomIn, form.mnuZoomOut, form.mnuZoomReset,
                               form.mnuViewSep1, form.mnuShowGrid, form.mnuShowScreen,
                               form.mnuSepPalette, form.mnuPaletteColours, form.mnuPaletteWindow,
                               form.mnuScreenblockOrder,
                               form.mnuRecent->menuAction(), form.mnuSepRecent,
                               form.mnuSepClearRecent, form.mnuClearRecent,
                               form.mnuToolPencil, form.mnuToolSelect, form.mnuToolFill, form.mnuSepTools,
                               form.mnuCut, form.mnuCopy, form.mnuPaste, form.mnuDelete, form.mnuSelectAll,
                               form.mnuSelectNone, form.mnuFlipBrushH, form.mnuFlipBrushV,
                               form.mnuPaintWhat->menuAction(), form.mnuPaintAll, form.mnuPaintPalette,
                               form.mnuPaintFlips, form.mnuSepEditTools, form.mnuShowTileUses,
                               form.mnuImportImage, form.mnuExportSource, form.mnuOptimiseTileSet,
                               form.mnuSaveAll, form.mnuSepLayers, form.mnuLayersWindow, form.mnuShowAllLayers};
    list.insert(list.end(), form.mnuRecentFile.begin(), form.mnuRecentFile.end());
    list.insert(list.end(), {form.mnuSaveTileSet, form.mnuSaveTileSetAs, form.mnuTileEditor,
                             form.mnuTiles->menuAction(), form.mnuTileInsert, form.mnuTileDuplicate,
                             form.mnuTileDelete, form.mnuTileMoveLeft, form.mnuTileMoveRight, form.mnuTileFlipH,
                             form.mnuTileFlipV});
    // These two items join only when RomWindowOf finds a window, so the length of the list can
    // differ between calls.
    if (const RomWindow* rom = RomWindowOf(*form.mainWindow())) list.insert(list.end(), {rom->mnuOpenRom, rom->mnuRomWindow});
    return list;
}

// The brush and layout controls are part of AllControls, so they have to be removed here. Left in,
// cmbPal, for example, would be switched with the rest and lose the state that the colour mode
// gave it.
std::vector<QWidget*> SwitchedControls(const EditorWindow& form)
{
    std::vector<QWidget*> alwaysOn = BrushModeControls(form);
    const std::vector<QWidget*> layout = LayoutControls(form);
    alwaysOn.insert(alwaysOn.end(), layout.begin(), layout.end());
    std::vector<QWidget*> list = AllControls(form);
    std::erase_if(list, [&](QWidget* control) { return contains(alwaysOn, control); });
    return list;
}

// Separators and submenu actions count as items here. The action of mnuEdit is taken out while
// that of mnuChangeSize stays in, so Edit can be opened even when its size submenu is switched
// off.
std::vector<QAction*> SwitchedMenuItems(const EditorWindow& form)
{
    const std::vector<QAction*> alwaysOn = alwaysOnMenuItems(form);
    std::vector<QAction*> list = AllMenuItems(form);
    std::erase_if(list, [&](QAction* item) { return contains(alwaysOn, item); });
    return list;
}

// Qt disables a widget's children along with it. Switching the splitter or the top pane would thus
// switch every frame inside, whatever the frame's own flag says.
std::vector<QWidget*> LayoutControls(const EditorWindow& form)
{
    return {form.splPanes, form.picTopPane};
}

std::vector<QWidget*> BrushModeControls(const EditorWindow& form)
{
    return {form.cmbPal, form.chkFlipH, form.chkFlipV};
}

}  // namespace quil
