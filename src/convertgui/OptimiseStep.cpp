#include "convertgui/OptimiseStep.h"

#include "tilemap/MapState.h"

#include <utility>

namespace quil {

OptimiseStep::OptimiseStep(EditorWindow& form, ShownTileSet tileSetBefore, MapSnapshot mapBefore,
                           ShownTileSet tileSetAfter, MapSnapshot mapAfter)
    : QUndoCommand(QStringLiteral("Optimise TileSet")),
      form_(form),
      tileSetBefore_(std::move(tileSetBefore)),
      mapBefore_(std::move(mapBefore)),
      tileSetAfter_(std::move(tileSetAfter)),
      mapAfter_(std::move(mapAfter))
{
}

void OptimiseStep::undo()
{
    PutTileSet(form_, tileSetBefore_);
    ApplyMapState(form_, mapBefore_);
}

void OptimiseStep::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    PutTileSet(form_, tileSetAfter_);
    ApplyMapState(form_, mapAfter_);
}

}  // namespace quil
