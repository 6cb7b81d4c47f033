#pragma once

#include "app/EditorState.h"
#include "convert/CompressionKind.h"
#include "desktop/RecentList.h"
#include "map/MapDocument.h"
#include "palette/PaletteChanges.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolBar;

namespace quil {

class MapFileStatus;
class OutlineShape;
class PaletteColours;
class PaletteGrid;
class PictureArea;
class ScrollBar;
class MapEditor;
class MapHistory;
class MapStatus;
class TextBox;
class frmAbout;
class frmRepoint;

// The main window: every menu item and control under its own name, and the
// EditorState record. The handlers of each subsystem are free functions that
// take the window (see the tileset/ and tilemap/ folders); the window only
// builds its controls and wires their events to those handlers.
//
// Every control and menu item also carries its name as Qt objectName, so
// tests can find it; an element of a control array is named with its index,
// e.g. "cmdShiftTM(2)", "mnuPreset(0)", "lblWidth(1)".
//
// Changes from code run handlers: the handlers connect to signals that fire
// on every change of the value, whether the user or code made it
// (QCheckBox::toggled, QComboBox::currentIndexChanged, ScrollBar::changed,
// TextBox::changed). Setting such a control from code therefore runs its
// handler synchronously, inside the setting call, and only when the value
// actually changes. Menu items are QAction::triggered.
//
// Menu items with a check mark (the mode items, mnuEnterSize, the zoom
// items) do not toggle themselves when chosen: their click handler sets the
// mark. The View menu's Show items toggle as usual and act on the change.
//
// Enabled flags: Qt disables everything inside a disabled frame. A control's
// own flag, which SetEditorEnabled sets and the frame does not touch, is
// IsOwnEnabled() of app/SetEditorEnabled.h; isEnabled() tells whether it is
// usable. A hidden menu item (QAction) reads isEnabled() false whatever its
// own flag; the flag shows again once the item is visible.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The map being edited; the controls and EditorState show it.
    MapDocument Map;
    EditorState State{Map.mutableBytes()};
    // The map's undo history with its QUndoStack; the window is its document.
    std::unique_ptr<MapHistory> History;
    // The colour indices and palettes the palette colours view draws from.
    std::unique_ptr<PaletteColours> Palette;
    // The map's tools, brush and selection.
    std::unique_ptr<MapEditor> Editor;
    // Whether the palette has edits that were not saved.
    PaletteChanges PaletteEdits;
    // The map's own file, named in the status bar with its unsaved changes.
    MapFileStatus* MapFile = nullptr;
    // The console format the map's file was compressed in; saving keeps it.
    CompressionKind MapCompression = CompressionKind::None;

    // The colour mode: which of mnu4BPP, mnu8BPP and mnu8BPPText is checked.
    ColourMode Mode() const;
    // The mode of 16-colour tiles in palette banks: the check mark of mnu4BPP.
    bool Is4BPP() const;

    // Menus (a QMenu's own item is its menuAction()).
    QMenu* mnuFile = nullptr;
    QAction* mnuOpenTileMap = nullptr;
    QAction* mnuSaveTileMap = nullptr;
    QAction* mnuSaveTileMapAs = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuOpenTileSet = nullptr;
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
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;

    QToolBar* tbrTools = nullptr;
    // The status bar: the cell under the pointer, its entry, the selection,
    // the zoom and the tool's hint.
    QStatusBar* staMain = nullptr;
    std::unique_ptr<MapStatus> Status;

    // The splitter the user drags between the top pane (the tile set, block
    // settings, size and save frames) and the map frame below it.
    QSplitter* splPanes = nullptr;
    QWidget* picTopPane = nullptr;

    // Tile set frame.
    QGroupBox* frmTileSet = nullptr;
    QWidget* picTSHold = nullptr;
    PictureArea* picTileSet = nullptr;
    OutlineShape* shpTileSet = nullptr;
    ScrollBar* HTSScroll = nullptr;
    ScrollBar* VTSScroll = nullptr;

    // Tile map frame.
    QGroupBox* frmTileMap = nullptr;
    QWidget* picTMHold = nullptr;
    PictureArea* picTileMap = nullptr;
    OutlineShape* shpTileMap = nullptr;
    ScrollBar* HTMScroll = nullptr;
    ScrollBar* VTMScroll = nullptr;

    // Block settings frame.
    QGroupBox* frmBlockInfo = nullptr;
    QWidget* frpicBlockInfo = nullptr;
    QLabel* lblSelectedTile = nullptr;
    PictureArea* picSelected = nullptr;
    PictureArea* picBig = nullptr;
    QLabel* lblTileNr = nullptr;
    QCheckBox* chkFlipH = nullptr;
    QCheckBox* chkFlipV = nullptr;
    QComboBox* cmbPal = nullptr;

    // The palette window: every bank's swatches, one row each.
    QDockWidget* dckPalette = nullptr;
    PaletteGrid* picPalette = nullptr;

    // Size frame.
    QGroupBox* frmSize = nullptr;
    QWidget* frpicSize = nullptr;
    QWidget* picChangeSize = nullptr;
    std::array<QLabel*, 2> lblWidth{};
    std::array<QLabel*, 2> lblHeight{};
    QPushButton* cmdWLess = nullptr;
    QPushButton* cmdWMore = nullptr;
    QPushButton* cmdHLess = nullptr;
    QPushButton* cmdHMore = nullptr;
    QWidget* picEnterSize = nullptr;
    TextBox* txtTMW = nullptr;
    TextBox* txtTMH = nullptr;
    QLabel* lblShift = nullptr;
    std::array<QPushButton*, 4> cmdShiftTM{};

    // Save settings frame.
    QGroupBox* frmSaveSettings = nullptr;
    QWidget* frpicSettings = nullptr;
    QCheckBox* chkExtraBytes = nullptr;
    TextBox* txtExtraBytes = nullptr;
    QLabel* lblBytes = nullptr;

    // The ROM pointer tool: created at window load, hidden until mnuRepoint
    // shows it; a fresh one replaces it after each showing.
    QPointer<frmRepoint> Repoint;
    // The About window while it is open.
    QPointer<frmAbout> About;

protected:
    // Closing in any way ends the program, once an unsaved map was saved or
    // given up (app/ExitQuestion.h).
    void closeEvent(QCloseEvent* event) override;

private:
    // Window load: runs once the controls exist and their handlers are wired.
    void load();
};

}  // namespace quil
