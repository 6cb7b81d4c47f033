#pragma once

#include "map/ColourMode.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"

#include <QMainWindow>

#include <cstdint>

class QAction;
class QString;

namespace quil {

class FileFolders;
class PaletteBanks;
class TileSetHost;

// What the window's features reach: the model they edit, the menu items and
// controls by name, and the few steps of one feature that another asks for,
// which the main window carries out (so that no feature folder needs the
// one that owns the step).
//
// The handlers of each feature are free functions that take this window;
// the main window builds the controls and wires their events to them.
// Changes from code run handlers: the handlers connect to signals that fire
// on every change of the value, whether the user or code made it
// (QCheckBox::toggled, QComboBox::currentIndexChanged, ScrollBar::changed,
// TextBox::changed). Setting such a control from code therefore runs its
// handler synchronously, inside the setting call, and only when the value
// actually changes. Menu items are QAction::triggered.
class EditorWindow : public EditorModel, public MenuItems, public WindowControls {
public:
    EditorWindow() = default;
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;
    virtual ~EditorWindow() = default;

    // The window itself: the parent of its dialogs and docks, the context of
    // the features' connections, its caption and status bar.
    virtual QMainWindow* mainWindow() = 0;
    const QMainWindow* mainWindow() const { return const_cast<EditorWindow*>(this)->mainWindow(); }

    // The colour mode: which of mnu4BPP, mnu8BPP and mnu8BPPText is checked.
    ColourMode Mode() const;
    // The mode of 16-colour tiles in palette banks: the check mark of mnu4BPP.
    bool Is4BPP() const;

    // The folders of the file dialogs and the recent files.
    virtual FileFolders& Folders() = 0;
    // A checkable menu item's mark remembered, or read back as remembered.
    virtual void RememberCheck(QAction* item) = 0;
    virtual void RestoreCheck(QAction* item) = 0;

    // Every control that edits the map usable or not; the brush controls
    // the colour mode offers.
    virtual void SetEditorEnabled(bool enabled) = 0;
    virtual void SetBrushModeControls(ColourMode mode) = 0;
    // The Edit menu's tool commands in step with the map and selection.
    virtual void UpdateToolCommands() = 0;
    // The conversion commands in step with the tile set and map.
    virtual void UpdateConvertCommands() = 0;
    // False when the user kept the unsaved map (and cancelled the opening).
    virtual bool MayOpenAnotherMap() = 0;
    // False when the user kept the tile set's unsaved edits; `reason` is
    // the question's second line.
    virtual bool MayLetTileSetGo(const QString& reason) = 0;
    // Empties the map for a colour mode.
    virtual void ClearTileMap(ColourMode mode) = 0;
    // The tile set block at tile set pixel x, y becomes the brush.
    virtual void PickTileSetBlock(int x, int y) = 0;
    // Shows the palette's changed colours (bit b for bank b) everywhere.
    virtual void ShowPaletteChange(std::uint16_t changedBanks) = 0;
    // Asks for a palette file to load into a bank.
    virtual void AskForPalette(int bank) = 0;
    // Makes `banks` the palette as the undo step "Load Palette".
    virtual void LoadPalette(const PaletteBanks& banks) = 0;
    // The palette window and the status bar's palette label in step with
    // the palette.
    virtual void UpdatePaletteWindow() = 0;
    // The status bar's texts in step with the map, the tools and the zoom.
    virtual void UpdateStatusBar() = 0;
    // Makes the layer of this id the active one, if it is not.
    virtual void ShowLayerOf(int layerId) = 0;
    // The tile set's features' view of this window.
    virtual TileSetHost& TileSets() = 0;
};

}  // namespace quil
