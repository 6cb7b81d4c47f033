#pragma once

#include "tilemap/LayerMapChange.h"
#include "tilemap/MapState.h"

#include <QUndoCommand>

#include <cstdint>

namespace quil {

class EditorWindow;

// One undo step of the map, named by its kind ("Paint", "Resize", ...): the
// map before and after it. A paint stroke is many of these merged into one:
// commands of the same stroke number merge, a new stroke never does.
class MapEditCommand : public QUndoCommand, public LayerMapChange {
public:
    static constexpr int kNoStroke = 0;

    // Whose map the step changed, the step's number in the history (a merged
    // stroke keeps its first), and its stroke.
    struct Origin {
        int layerId = 0;
        std::uint64_t serial = 0;
        int stroke = kNoStroke;
    };

    // The map and its file before and after the step.
    struct Sides {
        MapSnapshot map;
        MapFileState file;
    };

    // The edit has already been made; the first redo (the push) does nothing.
    MapEditCommand(EditorWindow& form, const QString& step, Sides before, Sides after, Origin origin);

    int layerId() const override { return origin_.layerId; }
    std::uint64_t serial() const override { return origin_.serial; }

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorWindow& form_;
    Sides before_;
    Sides after_;
    Origin origin_;
    bool pushed_ = false;
};

}  // namespace quil
