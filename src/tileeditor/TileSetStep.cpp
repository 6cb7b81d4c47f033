/*
 * Undoes and redoes one tile set edit by applying a stored difference to the shared tile set, then
 * has the host show the result.
 */
#include "tileeditor/TileSetStep.h"

#include "tileeditor/TileEditorHost.h"

namespace quil {

// delta_ reads *tiles_, so tiles_ must stay declared before it.
TileSetStep::TileSetStep(TileEditorHost& host, const QString& name, std::shared_ptr<TileSet> tiles,
                         const TileSet& before)
    : QUndoCommand(name), host_(host), tiles_(std::move(tiles)), delta_(TileSetDelta::Between(before, *tiles_))
{
}

void TileSetStep::undo()
{
    delta_.undo(*tiles_);
    host_.showTiles();
}

void TileSetStep::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    delta_.redo(*tiles_);
    host_.showTiles();
}

}  // namespace quil
