#pragma once

#include "desktop/RecentList.h"

#include <array>

class QAction;
class QMenu;

namespace quil {

// Every item of the main window's menus under its own name (a QMenu's own
// item is its menuAction()).
//
// Menu items with a check mark (the mode items, mnuEnterSize, the zoom
// items) do not toggle themselves when chosen: their click handler sets the
// mark. The View menu's Show items toggle as usual and act on the change.
// A hidden menu item (QAction) reads isEnabled() false whatever its own
// flag; the flag shows again once the item is visible.
struct MenuItems {
    QMenu* mnuFile = nullptr;
    QAction* mnuOpenTileMap = nullptr;
    QAction* mnuSaveTileMap = nullptr;
    QAction* mnuSaveTileMapAs = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuOpenTileSet = nullptr;
    QAction* mnuSaveTileSet = nullptr;
    QAction* mnuSaveTileSetAs = nullptr;
    QAction* mnuOpenPalette = nullptr;
    QAction* mnuSavePalette = nullptr;
    QAction* mnuImportImage = nullptr;
    QAction* mnuExportMap = nullptr;
    QAction* mnuSepProject = nullptr;
    QAction* mnuOpenProject = nullptr;
    QAction* mnuSaveProject = nullptr;
    QAction* mnuExportSource = nullptr;
    QAction* mnuSep2 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuRecent = nullptr;
    std::array<QAction*, kRecentFileLimit> mnuRecentFile{};  // shown as far as the list goes
    QAction* mnuSepClearRecent = nullptr;
    QAction* mnuClearRecent = nullptr;
    QAction* mnuSepRecent = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuSepUndo = nullptr;
    // The tools (one checked at a time, also on tbrTools) and their commands.
    QAction* mnuToolPencil = nullptr;
    QAction* mnuToolSelect = nullptr;
    QAction* mnuToolFill = nullptr;
    QAction* mnuSepTools = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuSelectAll = nullptr;
    QAction* mnuSelectNone = nullptr;
    QAction* mnuFlipBrushH = nullptr;
    QAction* mnuFlipBrushV = nullptr;
    QMenu* mnuPaintWhat = nullptr;
    QAction* mnuPaintAll = nullptr;
    QAction* mnuPaintPalette = nullptr;
    QAction* mnuPaintFlips = nullptr;
    QAction* mnuSepEditTools = nullptr;
    QMenu* mnuChangeMode = nullptr;
    QAction* mnu4BPP = nullptr;
    QAction* mnu8BPP = nullptr;
    QAction* mnu8BPPText = nullptr;
    // Checked: wide 4BPP maps are read and written in screenblock order.
    QAction* mnuScreenblockOrder = nullptr;
    QMenu* mnuChangeSize = nullptr;
    QAction* mnuHMore = nullptr;
    QAction* mnuHLess = nullptr;
    QAction* mnuSep3 = nullptr;
    QAction* mnuWMore = nullptr;
    QAction* mnuWLess = nullptr;
    QAction* mnuSep4 = nullptr;
    QAction* mnuEnterSize = nullptr;
    QMenu* mnuPresetSizes = nullptr;
    std::array<QAction*, 6> mnuPreset{};
    QMenu* mnuShiftOptions = nullptr;
    std::array<QAction*, 4> mnuShift{};
    QMenu* mnuZoom = nullptr;
    std::array<QAction*, 3> mnuZoomSet{};  // items 1 and 2; element 0 unused
    QMenu* mnuExtraTools = nullptr;
    QMenu* mnuChangePals = nullptr;
    std::array<QAction*, 16> mnuChangePal{};
    QAction* mnuRepoint = nullptr;
    QAction* mnuOptimiseTileSet = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuZoomReset = nullptr;
    QAction* mnuViewSep1 = nullptr;
    QAction* mnuShowGrid = nullptr;
    QAction* mnuShowScreen = nullptr;
    QAction* mnuSepPalette = nullptr;
    QAction* mnuPaletteColours = nullptr;
    QAction* mnuShowTileUses = nullptr;
    QAction* mnuPaletteWindow = nullptr;
    QAction* mnuTileEditor = nullptr;
    // Edit > Tiles, on the tile selected in the tile set.
    QMenu* mnuTiles = nullptr;
    QAction* mnuTileInsert = nullptr;
    QAction* mnuTileDuplicate = nullptr;
    QAction* mnuTileDelete = nullptr;
    QAction* mnuTileMoveLeft = nullptr;
    QAction* mnuTileMoveRight = nullptr;
    QAction* mnuTileFlipH = nullptr;
    QAction* mnuTileFlipV = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    // The layers: File > Save All, View > Layers Window and Show All Layers.
    QAction* mnuSaveAll = nullptr;
    QAction* mnuSepLayers = nullptr;
    QAction* mnuLayersWindow = nullptr;
    QAction* mnuShowAllLayers = nullptr;
};

}  // namespace quil
