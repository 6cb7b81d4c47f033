#pragma once

#include "tileeditor/TileEditorHost.h"
#include "window/ItemWriter.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace quil {

class TileEditorDock;
class EditorWindow;

// The window's side of tile editing: the tile set document kept equal to the
// tile set the window shows, the Tile Editor dock, the Edit > Tiles commands,
// Ctrl+drag of a tile in picTileSet and the tile set's saving.
class TileEditing : public QObject, public TileEditorHost {
    Q_OBJECT
public:
    explicit TileEditing(EditorWindow& form);

    // The tile set the window has just read becomes the document, as in its file.
    void takeFromWindow();
    // The tile set the window has just read from console tile data (of
    // bytes) inside another file (a ROM image), under name: Save TileSet
    // writes it back through write until it is saved to a file of its own.
    void takeItem(const QString& name, std::size_t bytes, ItemWriter write);

    QWidget& window() override;
    bool hasTileSet() const override;
    TileSetDocument& document() override;
    void showTiles() override;
    ColourMode mode() const override;
    int cellsNamingTile(int tile) const override;
    int renumberMaps(const QString& step, const TileRenumbering& renumbering) override;
    QUndoStack& undoStack() override;
    int brushTile() const override;
    int brushBank() const override;
    void selectTile(int tile) override;
    const ConsolePalette& shownColours() const override;
    std::vector<int> layersWithUnsavedTileSets() override;
    int activeLayer() const override;
    void showLayer(int layer) override;
    void say(const QString& text) override;
    void tileSetSavedAs(const QString& path) override;
    bool tileSetIsItem() const override;
    bool writeTileSetItem(std::span<const std::uint8_t> bytes) override;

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
    // The window's tile set made the active layer's model.
    void adoptWindowTileSet();
    void showLayers();
    int tileAt(double x, double y);
    // The bytes of the tile set's data inside another file, if it is such.
    std::optional<std::size_t> itemBytes() const;

    // Console tile data inside another file, and their bytes as last read or
    // written there.
    struct Item {
        QString name;
        ItemWriter write;
        std::size_t bytes = 0;
    };

    EditorWindow& form_;
    TileSetDocument document_;
    Item item_;
    QTimer laterRefresh_;
    int dragFrom_ = -1;
};

// The window's tile editing, whose takeFromWindow the main window runs
// whenever a tile set was opened.
TileEditing& TileEditingOf(EditorWindow& form);
// Builds it with its menu items and dock.
void WireTileEditing(EditorWindow& form);
// The tile set's unsaved-changes question (see tileeditor/TileSetSaving.h).
bool MayLetTileSetGo(EditorWindow& form, const QString& reason);

}  // namespace quil
