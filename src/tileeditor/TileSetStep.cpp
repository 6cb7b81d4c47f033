#include "tileeditor/TileSetStep.h"

#include "tileeditor/TileEditorHost.h"

namespace quil {

TileSetStep::TileSetStep(TileEditorHost& host, const QString& name, const TileSet& before, const TileSet& after)
    : QUndoCommand(name), host_(host), delta_(TileSetDelta::Between(before, after))
{
}

void TileSetStep::undo()
{
    delta_.undo(host_.document().edited());
    host_.showTiles();
}

void TileSetStep::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    delta_.redo(host_.document().edited());
    host_.showTiles();
}

}  // namespace quil
