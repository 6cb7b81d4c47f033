#pragma once

#include "window/EditorWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace quil {

class MapEditor;
class MapHistory;
class MapStatus;
class frmAbout;
class frmRepoint;

// The main window: it builds the menus and controls of EditorWindow, wires
// their events to the features' handlers, owns the history and the editor,
// and carries out the steps one feature asks of another.
//
// Every control and menu item also carries its name as Qt objectName, so
// tests can find it; an element of a control array is named with its index,
// e.g. "cmdShiftTM(2)", "mnuPreset(0)", "lblWidth(1)".
class frmMain : public QMainWindow, public EditorWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QMainWindow* mainWindow() override { return this; }
    FileFolders& Folders() override;
    void RememberCheck(QAction* item) override;
    void RestoreCheck(QAction* item) override;
    void SetEditorEnabled(bool enabled) override;
    void SetBrushModeControls(ColourMode mode) override;
    void UpdateToolCommands() override;
    void UpdateConvertCommands() override;
    bool MayOpenAnotherMap() override;
    bool MayLetTileSetGo(const QString& reason) override;
    void ClearTileMap(ColourMode mode) override;
    void PickTileSetBlock(int x, int y) override;
    void ShowPaletteChange(std::uint16_t changedBanks) override;
    void AskForPalette(int bank) override;
    void LoadPalette(const PaletteBanks& banks) override;
    void UpdatePaletteWindow() override;
    void UpdateStatusBar() override;
    void ShowLayerOf(int layerId) override;
    TileSetHost& TileSets() override;

    // The status bar: the cell under the pointer, its entry, the selection,
    // the zoom and the tool's hint.
    std::unique_ptr<MapStatus> Status;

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

    std::unique_ptr<MapHistory> history_;
    std::unique_ptr<MapEditor> editor_;
    TileSetHost* tileSets_ = nullptr;
};

}  // namespace quil
