/*
 * Opens freshly imported files in the editor, mode first, then tile set, palette and map. The map
 * comes last because a new mode or tile set can detach it from its file.
 */
#include "convertgui/ImportOpening.h"

#include "window/FileFolders.h"
#include "convertgui/ConvertHost.h"
#include "map/MapDocument.h"

namespace quil {

namespace {

void OpenImportedMap(ConvertHost& host, const QString& path, const ImportResult& result)
{
    host.setTileMapPath(path);
    host.setMapCompression(CompressionKind::None);
    // The map is filled from the result in memory; the path is only recorded.
    host.showMapChange(host.map().replace(result.mapBytes, result.mapWidthCells, result.mapHeightCells));
    host.markMapUnchanged();
    host.folders().NoteOpened(FileKind::TileMap, path);
}

}  // namespace

void OpenImportedFiles(ConvertHost& host, const QString& base, const ImportResult& result, ColourMode windowMode)
{
    host.chooseColourMode(windowMode);
    // The mode stays as it was if the switch was declined.
    if (host.mode() != windowMode) return;
    if (!host.openTileSetFile(base + QStringLiteral(".png")) || host.tileSetPath().isEmpty()) return;
    host.loadPaletteFile(base + QStringLiteral(".pal"), 0);
    host.showPaletteColours();
    OpenImportedMap(host, base + QStringLiteral(".bin"), result);
}

}  // namespace quil
