#pragma once

#include "convert/CompressionKind.h"
#include "map/ColourMode.h"
#include "tileset/HeaderProbe.h"
#include "window/ShownTileSet.h"

#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;

namespace quil {

class FileFolders;
class MapDocument;
class MapFileStatus;
class PaletteColours;
struct MapChange;
struct MapShape;
struct MapSnapshot;

// What the conversion commands reach of the window around them: the map,
// tile set and palette they read and replace, the menus they add to, and the
// steps of the tile set and map features the window carries out for them.
class ConvertHost {
public:
    ConvertHost() = default;
    ConvertHost(const ConvertHost&) = delete;
    ConvertHost& operator=(const ConvertHost&) = delete;
    virtual ~ConvertHost() = default;

    // The parent of the dialogs and the context of the connections.
    virtual QMainWindow* mainWindow() = 0;
    // The folders of the file dialogs and the recent files.
    virtual FileFolders& folders() = 0;
    virtual QUndoStack& history() = 0;

    // The active layer's map, its colour mode and its files; the tile set
    // path is empty while none is open.
    virtual MapDocument& map() = 0;
    virtual ColourMode mode() const = 0;
    virtual QString tileSetPath() const = 0;
    virtual QString tileMapPath() const = 0;
    virtual void setTileMapPath(const QString& path) = 0;
    // The map's bytes as its file holds them, and where each cell's bank is.
    virtual std::vector<std::uint8_t> mapBytesInFileOrder() = 0;
    virtual MapShape mapShape() const = 0;
    // The console format the map's file is compressed in; its file status,
    // whose fileChanged tells when the map no longer belongs to that file.
    virtual void setMapCompression(CompressionKind compression) = 0;
    virtual MapFileStatus* mapFile() = 0;
    // The colours and the indexed tile set's indices.
    virtual PaletteColours& palette() = 0;

    // The menus the commands' items go into, and the items, kept by the
    // window under their names.
    virtual QMenu* fileMenu() = 0;
    virtual QMenu* editMenu() = 0;
    virtual QAction* exportMapItem() = 0;     // mnuExportMap
    virtual QAction* projectSeparator() = 0;  // mnuSepProject
    virtual QAction*& importImageItem() = 0;
    virtual QAction*& exportSourceItem() = 0;
    virtual QAction*& optimiseTileSetItem() = 0;

    // The steps of the tile set feature.
    virtual void chooseColourMode(ColourMode mode) = 0;
    // False when the file could not be opened or the user kept the old one.
    virtual bool openTileSetFile(const QString& path) = 0;
    virtual void loadPaletteFile(const QString& path, int bank) = 0;
    // Turns the palette colours view on, if it is off.
    virtual void showPaletteColours() = 0;
    virtual void forgetTileSetColours() = 0;
    virtual bool loadTileSetPicture(const QString& path, TileSetKind kind, TileSetSize probed) = 0;
    virtual ShownTileSet currentTileSet() const = 0;
    virtual void putTileSet(const ShownTileSet& tileSet) = 0;

    // The steps of the map feature.
    virtual void showMapChange(const MapChange& change) = 0;
    virtual void markMapUnchanged() = 0;
    virtual MapSnapshot captureMapState(const MapSnapshot& previous) = 0;
    virtual void applyMapState(const MapSnapshot& state) = 0;
};

}  // namespace quil
