#pragma once

#include "tiles/TileSet.h"

#include <QUndoCommand>

namespace quil {

class TileEditorHost;

// One undo step of the tile set: the whole tile set before and after it.
// The maps renumbered with it are steps of their own inside the same macro.
class TileSetStep : public QUndoCommand {
public:
    // The edit has already been made; the first redo (the push) does nothing.
    TileSetStep(TileEditorHost& host, const QString& name, TileSet before, TileSet after);

    void undo() override;
    void redo() override;

private:
    TileEditorHost& host_;
    TileSet before_;
    TileSet after_;
    bool pushed_ = false;
};

}  // namespace quil
