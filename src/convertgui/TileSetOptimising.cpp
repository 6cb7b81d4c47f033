#include "convertgui/TileSetOptimising.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "tileset/ImportModes.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "convert/PngWriter.h"
#include "convert/TileSetOptimiser.h"
#include "convertgui/OptimiseStep.h"
#include "convertgui/ShownTileSet.h"
#include "platform/Dialogs.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapState.h"
#include "tilemap/MapView.h"
#include "tileset/HeaderProbe.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteView.h"
#include "tileset/TileSetLimits.h"
#include "tileset/TileSetPicture.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quil {

namespace {

const QString kTitle = QStringLiteral("Optimise TileSet");
const QString kSaveTitle = QStringLiteral("Save the Optimised TileSet As...");
const QString kSaveFilter = QStringLiteral("Portable Network Graphics (*.png)|*.png");
constexpr std::int32_t kSaveFlags = 0x2 | 0x800;  // ask before replacing, folder must exist

bool HasIndexedTileSet(const EditorWindow& form)
{
    return !form.State.TileSetPath.isEmpty() && form.Palette->isIndexed();
}

void ShowFailure(EditorWindow& form, const QString& text)
{
    MsgBox(form.mainWindow(), text, MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

QString CountsText(const OptimiseResult& result)
{
    return QStringLiteral("%1 tiles before, %2 after: %3 merged, %4 unused dropped.")
        .arg(result.tilesBefore)
        .arg(result.tilesAfter)
        .arg(result.merged)
        .arg(result.dropped);
}

// The tile set file's own colour table, whose colours the editor shows cut
// to the console's; the console's when the file is gone. As long as the
// highest index needs.
std::vector<std::uint32_t> ColourTable(const EditorWindow& form, const TileSheet& tiles)
{
    std::vector<std::uint32_t> table;
    for (const QRgb colour : QImage(form.State.TileSetPath).colorTable()) table.push_back(colour);
    if (table.empty()) {
        const ConsolePalette& own = form.Palette->tileSetColours();
        table.assign(own.colours.begin(), own.colours.begin() + std::max(1, own.count));
    }
    const auto highest = std::max_element(tiles.indices.begin(), tiles.indices.end());
    if (highest != tiles.indices.end() && *highest >= table.size()) table.resize(*highest + 1u, 0xff000000u);
    return table;
}

bool WriteTileSet(EditorWindow& form, const QString& path, const TileSheet& tiles)
{
    try {
        SaveAll({MakeOutput(path, EncodeIndexedPng(tiles.width, tiles.height, tiles.indices, ColourTable(form, tiles)))});
        return true;
    } catch (const CommandFailure& failure) {
        ShowFailure(form, failure.message);
        return false;
    }
}

// The new tile set in place of the open one, the map as it is.
bool LoadKeepingMap(EditorWindow& form, const QString& path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    const std::optional<TileSetKind> kind = KindOfTileSet(name);
    const std::optional<TileSetSize> size = kind ? ProbeHeader(name, *kind) : std::nullopt;
    if (!size || SizeRefusal(size->width, size->height, form.Mode())) return false;
    ForgetTileSetColours(form);
    if (!LoadTileSetPicture(form, path, *kind, *size)) return false;
    ShownTileSet loaded = CurrentTileSet(form);
    loaded.path = path;
    PutTileSet(form, loaded);
    return true;
}

void OpenOptimised(EditorWindow& form, const QString& path, const std::vector<std::uint8_t>& mapBytes)
{
    const ShownTileSet tileSetBefore = CurrentTileSet(form);
    const MapSnapshot mapBefore = CaptureMapState(form, {});
    if (!LoadKeepingMap(form, path)) {
        PutTileSet(form, tileSetBefore);
        ApplyMapState(form, mapBefore);
        ShowFailure(form, QStringLiteral("The new TileSet \"%1\" couldn't be opened.").arg(path));
        return;
    }
    ShowMapChange(form, form.Map().replace(mapBytes, form.Map().width(), form.Map().height()));
    MapSnapshot mapAfter = CaptureMapState(form, mapBefore);
    form.History->Stack().push(
        new OptimiseStep(form, tileSetBefore, mapBefore, CurrentTileSet(form), std::move(mapAfter)));
    form.Folders().NoteOpened(FileKind::TileSet, path);
}

}  // namespace

void mnuOptimiseTileSet_Click(EditorWindow& form)
{
    if (!HasIndexedTileSet(form)) {
        MsgBox(form.mainWindow(), QStringLiteral("Optimise TileSet needs an indexed TileSet: a PNG, BMP or GIF image with a colour table."),
               MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
        return;
    }
    const int drop = MsgBox(form.mainWindow(), QStringLiteral("Drop the tiles no cell of the TileMap uses?\n(The first tile always stays.)"),
                            MsgIcon::Question, MsgButtons::YesNoCancel, kTitle);
    if (drop == AnswerCancel) return;

    const IndexedImage& tileSet = form.Palette->tileSet();
    const TileMode mode = TileModeOf(form.Mode());
    const OptimiseOutcome outcome = OptimiseTileSet({tileSet.width, tileSet.height, tileSet.indices}, form.Map().bytes(),
                                                    mode, {true, drop == AnswerYes});
    if (!outcome.ok()) {
        ShowFailure(form, QString::fromStdString(*outcome.refusal));
        return;
    }
    const OptimiseResult& result = outcome.result;
    if (MsgBox(form.mainWindow(), CountsText(result) + QStringLiteral("\nWrite the new TileSet?"), MsgIcon::Question,
               MsgButtons::YesNo, kTitle) != AnswerYes)
        return;
    const QString proposed = QFileInfo(form.State.TileSetPath).completeBaseName() + QStringLiteral("_optimised");
    const QString path = clsCommonDialog().ShowSave(form.mainWindow(), kSaveTitle, proposed,
                                                    form.Folders().StartFolder(FileKind::TileSet), kSaveFilter,
                                                    kSaveFlags);
    if (path.isEmpty() || !WriteTileSet(form, path, result.tiles)) return;
    OpenOptimised(form, path, result.mapBytes);
}

}  // namespace quil
