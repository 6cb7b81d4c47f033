/*
 * Keeps both states of a tile set optimisation so that undo and redo can swap them whole, without
 * computing anything again.
 */
#include "convertgui/OptimiseStep.h"

#include "convertgui/ConvertHost.h"

#include <utility>

namespace quil {

OptimiseStep::OptimiseStep(ConvertHost& host, ShownTileSet tileSetBefore, MapSnapshot mapBefore,
                           ShownTileSet tileSetAfter, MapSnapshot mapAfter)
    : QUndoCommand(QStringLiteral("Optimise TileSet")),
      host_(host),
      tileSetBefore_(std::move(tileSetBefore)),
      mapBefore_(std::move(mapBefore)),
      tileSetAfter_(std::move(tileSetAfter)),
      mapAfter_(std::move(mapAfter))
{
}

void OptimiseStep::undo()
{
    host_.putTileSet(tileSetBefore_);
    host_.applyMapState(mapBefore_);
}

void OptimiseStep::redo()
{
    // Pushing a command onto a QUndoStack calls redo at once, when the window already shows the
    // result.
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    host_.putTileSet(tileSetAfter_);
    host_.applyMapState(mapAfter_);
}

}  // namespace quil
