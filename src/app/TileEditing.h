#pragma once

#include "tileeditor/TileEditorHost.h"

#include <QObject>
#include <QTimer>

#include <vector>

class QAction;
class QMenu;

namespace quil {

class TileEditorDock;
class frmMain;

// The window's side of tile editing: the tile set document kept equal to the
// tile set the window shows, the Tile Editor dock, the Edit > Tiles commands,
// Ctrl+drag of a tile in picTileSet and the tile set's saving.
class TileEditing : public QObject, public TileEditorHost {
    Q_OBJECT
public:
    explicit TileEditing(frmMain& form);

    // The tile set the window has just read becomes the document, as in its file.
    void takeFromWindow();
    // Whether the file holds what the editor itself last wrote to it.
    bool isOwnWrite(const QString& path) const;

    QWidget& window() override;
    bool hasTileSet() const override;
    TileSetDocument& document() override;
    void showTiles() override;
    ColourMode mode() const override;
    const MapDocument& map() const override;
    int renumberMaps(const QString& step, const TileRenumbering& renumbering) override;
    QUndoStack& undoStack() override;
    int brushTile() const override;
    int brushBank() const override;
    void selectTile(int tile) override;
    const ConsolePalette& shownColours() const override;
    void say(const QString& text) override;
    void expectOwnWrite(const QString& path, const std::vector<std::uint8_t>& bytes) override;
    void tileSetSavedAs(const QString& path) override;

    QAction* mnuTileEditor = nullptr;
    QAction* mnuSaveTileSet = nullptr;
    QAction* mnuSaveTileSetAs = nullptr;
    QMenu* mnuTiles = nullptr;
    TileEditorDock* dckTileEditor = nullptr;

private:
    void buildMenus();
    void buildDock();
    void wire();
    void wireTileDrag();
    void refresh();
    // The window's tile set when something other than the tile editor
    // changed it (an undone optimisation, say).
    void followWindow();
    int tileAt(double x, double y) const;

    frmMain& form_;
    TileSetDocument document_;
    QTimer laterRefresh_;
    int dragFrom_ = -1;
    QString ownWritePath_;
    std::vector<std::uint8_t> ownWrite_;
};

// The window's tile editing.
TileEditing& TileEditingOf(frmMain& form);
// Its menu items, which the window's lists of items take in.
std::vector<QAction*> TileEditingMenuItems(const frmMain& form);
// Builds it with its menu items and dock.
void WireTileEditing(frmMain& form);
// The tile set's unsaved-changes question (see tileeditor/TileSetSaving.h).
bool MayLetTileSetGo(frmMain& form, const QString& reason);

}  // namespace quil
