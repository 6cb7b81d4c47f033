#include "tileeditor/TileSetStep.h"

#include "tileeditor/TileEditorHost.h"

namespace quil {

TileSetStep::TileSetStep(TileEditorHost& host, const QString& name, TileSet before, TileSet after)
    : QUndoCommand(name), host_(host), before_(std::move(before)), after_(std::move(after))
{
}

void TileSetStep::undo()
{
    host_.document().replace(before_);
    host_.showTiles();
}

void TileSetStep::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    host_.document().replace(after_);
    host_.showTiles();
}

}  // namespace quil
