#pragma once

#include "map/ColourMode.h"

#include <cstdint>

class QAction;
class QMainWindow;
class QString;

namespace quil {

class FileFolders;
class PaletteBanks;
struct EditorModel;
struct MenuItems;
struct WindowControls;

// What the tile set's features reach of the window around them: the model
// they edit, the controls and menu items by name, and the steps of the map
// and the window that the window carries out for them.
class TileSetHost {
public:
    TileSetHost() = default;
    TileSetHost(const TileSetHost&) = delete;
    TileSetHost& operator=(const TileSetHost&) = delete;
    virtual ~TileSetHost() = default;

    // The parent of the dialogs and the context of the connections; its
    // caption names the mode and the file being loaded.
    virtual QMainWindow* mainWindow() = 0;
    virtual EditorModel& model() = 0;
    virtual WindowControls& controls() = 0;
    virtual MenuItems& items() = 0;
    // The folders of the file dialogs and the recent files.
    virtual FileFolders& folders() = 0;

    // The colour mode: which of mnu4BPP, mnu8BPP and mnu8BPPText is checked.
    virtual ColourMode mode() const = 0;
    // A checkable menu item's mark remembered, or read back as remembered.
    virtual void rememberCheck(QAction* item) = 0;
    virtual void restoreCheck(QAction* item) = 0;
    // Every control that edits the map usable or not; the brush controls
    // the colour mode offers.
    virtual void setEditorEnabled(bool enabled) = 0;
    virtual void setBrushModeControls(ColourMode mode) = 0;
    // The Edit menu's tool commands and the conversion commands in step.
    virtual void updateToolCommands() = 0;
    virtual void updateConvertCommands() = 0;
    // False when the user kept the tile set's unsaved edits; `reason` is
    // the question's second line.
    virtual bool mayLetTileSetGo(const QString& reason) = 0;
    // Makes `banks` the palette as the undo step "Load Palette".
    virtual void loadPalette(const PaletteBanks& banks) = 0;
    // The palette window and the status bar's palette label in step.
    virtual void updatePaletteWindow() = 0;

    // The map's steps: saved now (false when it was not), its picture fitted
    // to its size, and drawn in the palette's colours (every bank, or the
    // banks of bit b), in the tile set's own colours, or composed with the
    // other layers when the window shows them so.
    virtual bool saveMapNow() = 0;
    virtual void fitMapPicture() = 0;
    virtual bool showsPaletteColours() const = 0;
    virtual void drawMapInPaletteColours() = 0;
    virtual void drawMapBanksInPaletteColours(std::uint16_t banks) = 0;
    virtual void drawMapInTileSetColours() = 0;
    virtual void showComposedMap() = 0;
};

}  // namespace quil
