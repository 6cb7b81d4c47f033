#pragma once

#include "tiles/TileSetDelta.h"

#include <QUndoCommand>

#include <memory>

namespace quil {

class TileEditorHost;

// One undo step of a tile set: what changed between before and now. The
// maps renumbered with it are steps of their own inside the same macro.
// The step keeps the tile set it edited, whichever layer is active later.
class TileSetStep : public QUndoCommand {
public:
    // The edit has already been made; the first redo (the push) does nothing.
    TileSetStep(TileEditorHost& host, const QString& name, std::shared_ptr<TileSet> tiles, const TileSet& before);

    void undo() override;
    void redo() override;

private:
    TileEditorHost& host_;
    std::shared_ptr<TileSet> tiles_;
    TileSetDelta delta_;
    bool pushed_ = false;
};

}  // namespace quil
