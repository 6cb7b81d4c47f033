#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolBar;
class QWidget;

namespace quil {

class OutlineShape;
class PaletteGrid;
class PictureArea;
class ScrollBar;
class TextBox;

// The main window's frames and controls under their own names; an element
// of a control array is named with its index, e.g. "cmdShiftTM(2)".
//
// Enabled flags: Qt disables everything inside a disabled frame. A control's
// own flag, which SetEditorEnabled sets and the frame does not touch, is
// IsOwnEnabled() of app/SetEditorEnabled.h; isEnabled() tells whether it is
// usable.
struct WindowControls {
    QToolBar* tbrTools = nullptr;
    // The status bar: the cell under the pointer, its entry, the selection,
    // the zoom and the tool's hint.
    QStatusBar* staMain = nullptr;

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
};

}  // namespace quil
