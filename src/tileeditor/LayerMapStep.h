#pragma once

#include "tilemap/bytes/MapSnapshot.h"

#include <QUndoCommand>

namespace quil {

struct EditorModel;

// The map of a layer other than the active one, renumbered with the tile set
// it shares: its entries before and after, found again by BG number.
class LayerMapStep : public QUndoCommand {
public:
    // The change has already been made; the first redo (the push) does nothing.
    LayerMapStep(EditorModel& model, int bg, MapSnapshot before, MapSnapshot after, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void put(const MapSnapshot& state);

    EditorModel& model_;
    int bg_;
    MapSnapshot before_;
    MapSnapshot after_;
    bool pushed_ = false;
};

}  // namespace quil
