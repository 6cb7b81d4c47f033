/*
 * Carries out the tile commands of the menu and of a drag in the tile set. Each command finds its
 * tile, asks the user where cells in use would change their look, and passes an edit function and
 * the tile to select afterwards to one shared runner. The runner makes the edit, records it
 * together with the maps' renumbering and has the host show the result.
 */
#include "tileeditor/TileCommands.h"

#include "platform/Dialogs.h"
#include "tileeditor/TileEditorHost.h"
#include "tileeditor/TileSetStep.h"
#include "tiles/TileSetEditor.h"

#include <QUndoStack>

#include <functional>
#include <optional>

namespace quil {

namespace {

const QString kTitle = QStringLiteral("INFO");

// Hexadecimal with at least two digits: 10 gives 0x0A, 300 gives 0x12C.
QString TileName(int tile)
{
    return QStringLiteral("0x") + QString::number(tile, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

void Refuse(TileEditorHost& host, const std::string& why)
{
    MsgBox(&host.window(), QString::fromStdString(why), MsgIcon::Exclamation, MsgButtons::OK, kTitle);
}

// The edit made on the document and recorded with the maps' renumbering as
// one step; the tile at `select` is the brush's afterwards.
void RunTileEdit(TileEditorHost& host, const QString& name, const std::function<TileSetEdit(TileSet&)>& edit,
                 int select)
{
    const std::shared_ptr<TileSet> tiles = host.document().tiles();
    // The edit works on the shared tile set in place, so the copy for undo has to be taken before
    // it.
    TileSet before = *tiles;
    const TileSetEdit made = edit(*tiles);
    if (!made.ok()) {
        Refuse(host, made.refusal);
        return;
    }
    // A refused edit or one that changed nothing leaves here without a step, so the undo stack
    // gets no empty entry.
    if (!made.change.changed()) return;
    QUndoStack& stack = host.undoStack();
    // The macro joins the tile set step with the map steps that renumberMaps records, so one undo
    // takes back both. The renumbering has to stay between its begin and end.
    stack.beginMacro(name);
    stack.push(new TileSetStep(host, name, tiles, before));
    const int renumbered = host.renumberMaps(name, made.change.renumbering);
    stack.endMacro();
    // The new sheet is shown first, so that the selection is made in the tiles as they are after
    // the edit.
    host.showTiles();
    host.selectTile(select);
    host.say(renumbered == 1 ? QStringLiteral("%1: 1 map entry renumbered.").arg(name)
                             : QStringLiteral("%1: %2 map entries renumbered.").arg(name).arg(renumbered));
}

// The brush's tile, when there is a tile set to edit.
std::optional<int> SelectedTile(TileEditorHost& host)
{
    if (!host.hasTileSet()) return std::nullopt;
    return host.brushTile();
}

}  // namespace

void InsertBlankTile(TileEditorHost& host)
{
    const std::optional<int> tile = SelectedTile(host);
    if (!tile) return;
    const ColourMode mode = host.mode();
    RunTileEdit(host, QStringLiteral("Insert Blank Tile"),
                [&](TileSet& tiles) { return TileSetEditor::insertBlank(tiles, *tile, mode); }, *tile);
}

void DuplicateTile(TileEditorHost& host)
{
    const std::optional<int> tile = SelectedTile(host);
    if (!tile) return;
    const ColourMode mode = host.mode();
    RunTileEdit(host, QStringLiteral("Duplicate Tile"),
                [&](TileSet& tiles) { return TileSetEditor::duplicate(tiles, *tile, mode); }, *tile + 1);
}

void DeleteTile(TileEditorHost& host)
{
    const std::optional<int> tile = SelectedTile(host);
    if (!tile) return;
    const int users = host.cellsNamingTile(*tile);
    const TileSet& tiles = host.document().edited();
    // The question is left out where there are no indices, the tile lies past the end or it is the
    // only one; the edit then runs without asking.
    if (users > 0 && tiles.hasIndices() && *tile < tiles.tileCount() && tiles.tileCount() > 1) {
        const QString question = QStringLiteral("%1 cells use tile %2. Delete it and draw them with tile 0?")
                                     .arg(users)
                                     .arg(TileName(*tile));
        if (MsgBox(&host.window(), question, MsgIcon::Question, MsgButtons::YesNo, kTitle) != AnswerYes) return;
    }
    // The count is read before the tile goes. Of 10 tiles, deleting tile 9 selects min(9, 8) = 8;
    // with a single tile, max(0, -1) keeps the selection at 0.
    RunTileEdit(host, QStringLiteral("Delete Tile"), [&](TileSet& t) { return TileSetEditor::remove(t, *tile); },
                std::max(0, std::min(*tile, tiles.tileCount() - 2)));
}

void MoveTileBy(TileEditorHost& host, int step)
{
    const std::optional<int> tile = SelectedTile(host);
    if (!tile) return;
    const int to = *tile + step;
    // At either end of the tile set the command does nothing.
    if (to < 0 || to >= host.document().edited().tileCount()) return;
    MoveTile(host, *tile, to);
}

void MoveTile(TileEditorHost& host, int from, int to)
{
    // A drag comes here directly, without SelectedTile, so the tile set is checked again.
    if (!host.hasTileSet() || from == to) return;
    RunTileEdit(host, QStringLiteral("Move Tile"), [&](TileSet& tiles) { return TileSetEditor::move(tiles, from, to); },
                to);
}

void FlipTilePixels(TileEditorHost& host, bool horizontally)
{
    const std::optional<int> tile = SelectedTile(host);
    if (!tile) return;
    const ColourMode mode = host.mode();
    const int users = host.cellsNamingTile(*tile);
    if (!HasFlipBits(mode) && users > 0 && host.document().edited().hasIndices()) {
        const QString question =
            QStringLiteral("8BPP maps have no flip bits: the %1 cells using tile %2 will show it flipped.\n"
                           "Flip its pixels anyway?")
                .arg(users)
                .arg(TileName(*tile));
        // Any answer but Yes leaves before the edit, with nothing changed or recorded.
        if (MsgBox(&host.window(), question, MsgIcon::Question, MsgButtons::YesNo, kTitle) != AnswerYes) return;
    }
    RunTileEdit(host, horizontally ? QStringLiteral("Flip Tile Pixels Horizontally") : QStringLiteral("Flip Tile Pixels Vertically"),
                [&](TileSet& tiles) { return TileSetEditor::flip(tiles, *tile, horizontally, mode); }, *tile);
}

}  // namespace quil
