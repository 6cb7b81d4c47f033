/*
 * Declares the adapter between the conversion commands and the main window. It is a QObject for
 * its lifetime and for being found by name, and a ConvertHost for the operations; QObject has to
 * stay the first base, as moc requires. Callers reach it through ConvertHostOf and see only the
 * interface.
 */
#pragma once

#include "convertgui/ConvertHost.h"

#include <QObject>

namespace quil {

class EditorWindow;

// The conversion commands' view of the main window: each operation is the
// window's own model, menu item or feature step of that name.
class ConvertHostOfMain : public QObject, public ConvertHost {
    Q_OBJECT
public:
    // The form's QMainWindow becomes the parent, which deletes this object with its other
    // children.
    explicit ConvertHostOfMain(EditorWindow& form);

    // The references and pointers handed out below are the window's live objects, so changes made
    // through them take effect there directly. Paths, mode and shape are returned by value and
    // must be asked for again after a change.
    QMainWindow* mainWindow() override;
    FileFolders& folders() override;
    QUndoStack& history() override;
    MapDocument& map() override;
    ColourMode mode() const override;
    QString tileSetPath() const override;
    QString tileMapPath() const override;
    void setTileMapPath(const QString& path) override;
    std::vector<std::uint8_t> mapBytesInFileOrder() override;
    MapShape mapShape() const override;
    void setMapCompression(CompressionKind compression) override;
    MapFileStatus* mapFile() override;
    PaletteColours& palette() override;
    QMenu* fileMenu() override;
    QMenu* editMenu() override;
    QAction* exportMapItem() override;
    QAction* projectSeparator() override;
    QAction*& importImageItem() override;
    QAction*& exportSourceItem() override;
    QAction*& optimiseTileSetItem() override;
    void chooseColourMode(ColourMode mode) override;
    bool openTileSetFile(const QString& path) override;
    void loadPaletteFile(const QString& path, int bank) override;
    void showPaletteColours() override;
    void forgetTileSetColours() override;
    bool loadTileSetPicture(const QString& path, TileSetKind kind, TileSetSize probed) override;
    ShownTileSet currentTileSet() const override;
    void putTileSet(const ShownTileSet& tileSet) override;
    void showMapChange(const MapChange& change) override;
    void markMapUnchanged() override;
    MapSnapshot captureMapState(const MapSnapshot& previous) override;
    void applyMapState(const MapSnapshot& state) override;

private:
    // Not owned; it must outlive every call made through this host.
    EditorWindow& form_;
};

// The main window's conversion host (it owns one).
ConvertHost& ConvertHostOf(const QObject& window);

}  // namespace quil
