#pragma once

#include "tiles/TileSetDelta.h"

#include <QUndoCommand>

namespace quil {

class TileEditorHost;

// One undo step of the tile set: what changed between before and after.
// The maps renumbered with it are steps of their own inside the same macro.
class TileSetStep : public QUndoCommand {
public:
    // The edit has already been made; the first redo (the push) does nothing.
    TileSetStep(TileEditorHost& host, const QString& name, const TileSet& before, const TileSet& after);

    void undo() override;
    void redo() override;

private:
    TileEditorHost& host_;
    TileSetDelta delta_;
    bool pushed_ = false;
};

}  // namespace quil
