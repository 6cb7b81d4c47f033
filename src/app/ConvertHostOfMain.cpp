/*
 * Passes the conversion commands' requests on to the main window. Nothing of the window's state is
 * copied here: each call goes to the EditorWindow given at construction, either to its members or,
 * through free functions, to its TileSets() part. The object is a named child of the QMainWindow,
 * and ConvertHostOf finds it there, so the window must have made its host before the first lookup.
 */
#include "app/ConvertHostOfMain.h"

#include "palette/MapColouring.h"
#include "tilemap/MapFileOrder.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapState.h"
#include "tilemap/MapView.h"
#include "tilemap/PaletteMapDrawing.h"
#include "tileset/ColorMode.h"
#include "tileset/PaletteLoading.h"
#include "tileset/PaletteView.h"
#include "tileset/TileSetLoading.h"
#include "tileset/TileSetPicture.h"
#include "tileset/TileSetShowing.h"
#include "window/EditorWindow.h"

#include <QAction>

namespace quil {

ConvertHostOfMain::ConvertHostOfMain(EditorWindow& form) : QObject(form.mainWindow()), form_(form)
{
    // ConvertHostOf searches for exactly this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("ConvertHost"));
}

QMainWindow* ConvertHostOfMain::mainWindow() { return form_.mainWindow(); }

FileFolders& ConvertHostOfMain::folders() { return form_.Folders(); }

// The stack inside the window's own map history, so a step pushed here shares one undo order with
// the steps the window records.
QUndoStack& ConvertHostOfMain::history() { return form_.History->Stack(); }

MapDocument& ConvertHostOfMain::map() { return form_.Map(); }

ColourMode ConvertHostOfMain::mode() const { return form_.Mode(); }

QString ConvertHostOfMain::tileSetPath() const { return form_.State.TileSetPath; }

QString ConvertHostOfMain::tileMapPath() const { return form_.State.TileMapPath; }

// Changes only the path in the window's state; the object that mapFile() gives is not told of it
// here.
void ConvertHostOfMain::setTileMapPath(const QString& path) { form_.State.TileMapPath = path; }

std::vector<std::uint8_t> ConvertHostOfMain::mapBytesInFileOrder() { return MapBytesInFileOrder(form_); }

MapShape ConvertHostOfMain::mapShape() const { return MapShapeOf(form_); }

void ConvertHostOfMain::setMapCompression(CompressionKind compression) { form_.MapCompression = compression; }

MapFileStatus* ConvertHostOfMain::mapFile() { return form_.MapFile; }

PaletteColours& ConvertHostOfMain::palette() { return *form_.Palette; }

QMenu* ConvertHostOfMain::fileMenu() { return form_.mnuFile; }

QMenu* ConvertHostOfMain::editMenu() { return form_.mnuEdit; }

QAction* ConvertHostOfMain::exportMapItem() { return form_.mnuExportMap; }

QAction* ConvertHostOfMain::projectSeparator() { return form_.mnuSepProject; }

// This and the next two give a reference to the window's own pointer, so that a caller can set the
// member as well as use the item.
QAction*& ConvertHostOfMain::importImageItem() { return form_.mnuImportImage; }

QAction*& ConvertHostOfMain::exportSourceItem() { return form_.mnuExportSource; }

QAction*& ConvertHostOfMain::optimiseTileSetItem() { return form_.mnuOptimiseTileSet; }

void ConvertHostOfMain::chooseColourMode(ColourMode mode) { ChooseColourMode(form_.TileSets(), mode); }

bool ConvertHostOfMain::openTileSetFile(const QString& path) { return OpenTileSetFile(form_.TileSets(), path); }

void ConvertHostOfMain::loadPaletteFile(const QString& path, int bank) { LoadPaletteFile(form_.TileSets(), path, bank); }

void ConvertHostOfMain::showPaletteColours()
{
    // The handler runs only while the item is unchecked, so asking again once the colours are
    // shown changes nothing.
    if (!form_.mnuPaletteColours->isChecked()) mnuPaletteColours_Click(form_.TileSets());
}

void ConvertHostOfMain::forgetTileSetColours() { ForgetTileSetColours(form_.TileSets()); }

bool ConvertHostOfMain::loadTileSetPicture(const QString& path, TileSetKind kind, TileSetSize probed)
{
    // Unlike openTileSetFile, this needs the kind and size to be known beforehand; both are passed
    // on as given.
    return LoadTileSetPicture({*form_.picTileSet, *form_.Palette}, path, kind, probed);
}

ShownTileSet ConvertHostOfMain::currentTileSet() const { return CurrentTileSet(form_); }

void ConvertHostOfMain::putTileSet(const ShownTileSet& tileSet) { PutTileSet(form_.TileSets(), tileSet); }

void ConvertHostOfMain::showMapChange(const MapChange& change) { ShowMapChange(form_, change); }

void ConvertHostOfMain::markMapUnchanged() { form_.History->MarkUnchanged(); }

MapSnapshot ConvertHostOfMain::captureMapState(const MapSnapshot& previous) { return CaptureMapState(form_, previous); }

void ConvertHostOfMain::applyMapState(const MapSnapshot& state) { ApplyMapState(form_, state); }

ConvertHost& ConvertHostOf(const QObject& window)
{
    // Only direct children are searched, so the object passed must be the main window itself and
    // not one of its controls. The result is dereferenced at once, which makes an existing host a
    // precondition.
    return *window.findChild<ConvertHostOfMain*>(QStringLiteral("ConvertHost"), Qt::FindDirectChildrenOnly);
}

}  // namespace quil
