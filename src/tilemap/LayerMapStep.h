#pragma once

#include "tilemap/LayerMapChange.h"
#include "tilemap/bytes/MapSnapshot.h"

#include <QUndoCommand>

namespace quil {

class EditorWindow;

// The map of a layer other than the active one, changed with the step it
// belongs to (renumbered with the tile set it shares): its entries before
// and after. Undo and redo redraw the composed layers, and the step counts
// for the layer's unsaved changes.
class LayerMapStep : public QUndoCommand, public LayerMapChange {
public:
    // The change has already been made; the first redo (the push) does nothing.
    LayerMapStep(EditorWindow& form, const QString& step, int layerId, std::uint64_t serial, MapSnapshot before,
                 MapSnapshot after);

    int layerId() const override { return layerId_; }
    std::uint64_t serial() const override { return serial_; }

    void undo() override;
    void redo() override;

private:
    void put(const MapSnapshot& state);

    EditorWindow& form_;
    int layerId_;
    std::uint64_t serial_;
    MapSnapshot before_;
    MapSnapshot after_;
    bool pushed_ = false;
};

}  // namespace quil
