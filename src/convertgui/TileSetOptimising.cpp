/*
 * Shrinks the open indexed tile set and moves the map over to the smaller one. The menu handler
 * optimises in memory, shows the counts and asks before it writes; the PNG must be on disk before
 * OpenOptimised, which loads it back from its path. Tile set and map are then swapped together and
 * recorded as one undo step, or both put back if the load fails.
 */
#include "convertgui/TileSetOptimising.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "convertgui/ConvertHost.h"
#include "map/MapDocument.h"
#include "convert/ImportModes.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "convert/Counted.h"
#include "convert/PngWriter.h"
#include "convert/TileSetOptimiser.h"
#include "convertgui/OptimiseStep.h"
#include "platform/Dialogs.h"
#include "tileset/HeaderProbe.h"
#include "window/PaletteColours.h"
#include "tileset/TileSetLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QUndoStack>

#include <algorithm>

namespace quil {

namespace {

const QString kTitle = QStringLiteral("Optimise TileSet");
const QString kSaveTitle = QStringLiteral("Save the Optimised TileSet As...");
const QString kSaveFilter = QStringLiteral("Portable Network Graphics (*.png)|*.png");
constexpr std::int32_t kSaveFlags = 0x2 | 0x800;  // ask before replacing, folder must exist

bool HasIndexedTileSet(ConvertHost& host)
{
    return !host.tileSetPath().isEmpty() && host.palette().isIndexed();
}

void ShowFailure(ConvertHost& host, const QString& text)
{
    MsgBox(host.mainWindow(), text, MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

QString CountsText(const OptimiseResult& result)
{
    return QStringLiteral("%1 before, %2 after: %3 merged, %4 unused dropped.")
        .arg(QString::fromStdString(Counted(result.tilesBefore, "tile")))
        .arg(result.tilesAfter)
        .arg(result.merged)
        .arg(result.dropped);
}

// The tile set file's own colour table, whose colours the editor shows cut
// to the console's; the console's when the file is gone. As long as the
// highest index needs.
std::vector<std::uint32_t> ColourTable(ConvertHost& host, const TileSheet& tiles)
{
    std::vector<std::uint32_t> table;
    // A file that can't be read, or has no colour table, yields an empty list here, which leads to
    // the fallback below.
    for (const QRgb colour : QImage(host.tileSetPath()).colorTable()) table.push_back(colour);
    if (table.empty()) {
        const ConsolePalette& own = host.palette().tileSetColours();
        // At least one colour is taken even when the count is 0, so the table isn't left empty.
        table.assign(own.colours.begin(), own.colours.begin() + std::max(1, own.count));
    }
    const auto highest = std::max_element(tiles.indices.begin(), tiles.indices.end());
    // Indices start at 0, so an index equal to the size is already one too far: with 16 colours
    // and a highest index of 20 the table grows to 21 entries, the new ones opaque black. Without
    // tiles max_element returns end(), which mustn't be dereferenced.
    if (highest != tiles.indices.end() && *highest >= table.size()) table.resize(*highest + 1u, 0xff000000u);
    return table;
}

bool WriteTileSet(ConvertHost& host, const QString& path, const TileSheet& tiles)
{
    try {
        // The colour table is read from the open tile set's file while the arguments are built,
        // before SaveAll runs. Saving over that same file therefore still gets its old colours.
        SaveAll({MakeOutput(QFile::encodeName(path).toStdString(), EncodeIndexedPng(tiles.width, tiles.height, tiles.indices, ColourTable(host, tiles)))});
        return true;
    } catch (const CommandFailure& failure) {
        ShowFailure(host, QString::fromLocal8Bit(failure.message));
        return false;
    }
}

// The new tile set in place of the open one, the map as it is.
bool LoadKeepingMap(ConvertHost& host, const QString& path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    const std::optional<TileSetKind> kind = KindOfTileSet(name);
    const std::optional<TileSetSize> size = kind ? ProbeHeader(name, *kind) : std::nullopt;
    // Kind, header and size are checked while the host is still untouched; a refusal up to here
    // changes nothing. From the next line on a failure leaves the host half changed, and the
    // caller has to restore it.
    if (!size || SizeRefusal(size->width, size->height, host.mode())) return false;
    host.forgetTileSetColours();
    if (!host.loadTileSetPicture(path, *kind, *size)) return false;
    // The state after the load is taken, given the new path and put back, so that the picture and
    // the path it came from belong together.
    ShownTileSet loaded = host.currentTileSet();
    loaded.path = path;
    host.putTileSet(loaded);
    return true;
}

void OpenOptimised(ConvertHost& host, const QString& path, const std::vector<std::uint8_t>& mapBytes)
{
    // Both snapshots have to be taken before the load, as they serve the way back after a failure
    // as well as the undo step.
    const ShownTileSet tileSetBefore = host.currentTileSet();
    const MapSnapshot mapBefore = host.captureMapState({});
    if (!LoadKeepingMap(host, path)) {
        host.putTileSet(tileSetBefore);
        host.applyMapState(mapBefore);
        ShowFailure(host, QStringLiteral("The new TileSet \"%1\" couldn't be opened.").arg(path));
        return;
    }
    // The new entries number the tiles of the new set, so they go in after it is loaded. The map
    // keeps its width and height; the bytes alone change.
    host.showMapChange(host.map().replace(mapBytes, host.map().width(), host.map().height()));
    MapSnapshot mapAfter = host.captureMapState(mapBefore);
    // The undo stack takes ownership of the step and calls its redo at once, at a moment when the
    // new tile set and map are already showing.
    host.history().push(
        new OptimiseStep(host, tileSetBefore, mapBefore, host.currentTileSet(), std::move(mapAfter)));
    host.folders().NoteOpened(FileKind::TileSet, path);
}

}  // namespace

void mnuOptimiseTileSet_Click(ConvertHost& host)
{
    if (!HasIndexedTileSet(host)) {
        MsgBox(host.mainWindow(), QStringLiteral("Optimise TileSet needs an indexed TileSet: a PNG, BMP or GIF image with a colour table."),
               MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
        return;
    }
    const int drop = MsgBox(host.mainWindow(), QStringLiteral("Drop the tiles no cell of the TileMap uses?\n(The first tile always stays.)"),
                            MsgIcon::Question, MsgButtons::YesNoCancel, kTitle);
    // Cancel ends the command, whereas No carries on and merely keeps the unused tiles.
    if (drop == AnswerCancel) return;

    const IndexedImage& tileSet = host.palette().tileSet();
    const TileMode mode = TileModeOf(host.mode());
    const OptimiseOutcome outcome = OptimiseTileSet({tileSet.width, tileSet.height, tileSet.indices}, host.map().bytes(),
                                                    mode, {true, drop == AnswerYes});
    if (!outcome.ok()) {
        ShowFailure(host, QString::fromStdString(*outcome.refusal));
        return;
    }
    const OptimiseResult& result = outcome.result;
    // Up to this question everything has happened in memory, so any answer but Yes leaves file,
    // map and history as they were.
    if (MsgBox(host.mainWindow(), CountsText(result) + QStringLiteral("\nWrite the new TileSet?"), MsgIcon::Question,
               MsgButtons::YesNo, kTitle) != AnswerYes)
        return;
    // The last extension alone is cut: "town.day.png" proposes "town.day_optimised".
    const QString proposed = QFileInfo(host.tileSetPath()).completeBaseName() + QStringLiteral("_optimised");
    const QString path = clsCommonDialog().ShowSave(host.mainWindow(), kSaveTitle, proposed,
                                                    host.folders().StartFolder(FileKind::TileSet), kSaveFilter,
                                                    kSaveFlags);
    // An empty path means the dialog was cancelled. A failed write has already been reported by
    // WriteTileSet, so both cases return without another message.
    if (path.isEmpty() || !WriteTileSet(host, path, result.tiles)) return;
    OpenOptimised(host, path, result.mapBytes);
}

}  // namespace quil
