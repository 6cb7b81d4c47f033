#pragma once

#include "tilemap/bytes/MapSnapshot.h"
#include "window/ShownTileSet.h"

#include <QUndoCommand>

namespace quil {

class ConvertHost;

// The undo step "Optimise TileSet": the tile set and the map's entries
// before and after, put back together. The map's entries alone would name
// tiles the other tile set lacks.
class OptimiseStep : public QUndoCommand {
public:
    // The step has already been made; the first redo (the push) does nothing.
    OptimiseStep(ConvertHost& host, ShownTileSet tileSetBefore, MapSnapshot mapBefore, ShownTileSet tileSetAfter,
                 MapSnapshot mapAfter);

    void undo() override;
    void redo() override;

private:
    ConvertHost& host_;
    ShownTileSet tileSetBefore_;
    MapSnapshot mapBefore_;
    ShownTileSet tileSetAfter_;
    MapSnapshot mapAfter_;
    bool pushed_ = false;
};

}  // namespace quil
