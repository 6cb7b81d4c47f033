#include "convertgui/ImportOpening.h"

#include "window/FileFolders.h"
#include "window/EditorWindow.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapView.h"
#include "tileset/ColorMode.h"
#include "tileset/PaletteLoading.h"
#include "tileset/PaletteView.h"
#include "tileset/TileSetLoading.h"

#include <QAction>

namespace quil {

namespace {

void OpenImportedMap(EditorWindow& form, const QString& path, const ImportResult& result)
{
    form.State.TileMapPath = path;
    form.MapCompression = CompressionKind::None;
    ShowMapChange(form, form.Map().replace(result.mapBytes, result.mapWidthCells, result.mapHeightCells));
    form.History->MarkUnchanged();
    form.Folders().NoteOpened(FileKind::TileMap, path);
}

}  // namespace

void OpenImportedFiles(EditorWindow& form, const QString& base, const ImportResult& result, ColourMode windowMode)
{
    ChooseColourMode(form, windowMode);
    if (form.Mode() != windowMode) return;
    if (!OpenTileSetFile(form, base + QStringLiteral(".png")) || form.State.TileSetPath.isEmpty()) return;
    LoadPaletteFile(form, base + QStringLiteral(".pal"), 0);
    if (!form.mnuPaletteColours->isChecked()) mnuPaletteColours_Click(form);
    OpenImportedMap(form, base + QStringLiteral(".bin"), result);
}

}  // namespace quil
