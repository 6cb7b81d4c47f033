#pragma once

#include "tilemap/MapState.h"

#include <QUndoCommand>

namespace quil {

class EditorWindow;

// One undo step of the map, named by its kind ("Paint", "Resize", ...): the
// map before and after it. A paint stroke is many of these merged into one:
// commands of the same stroke number merge, a new stroke never does.
class MapEditCommand : public QUndoCommand {
public:
    static constexpr int kNoStroke = 0;

    // The edit has already been made; the first redo (the push) does nothing.
    MapEditCommand(EditorWindow& form, const QString& step, MapSnapshot before, MapSnapshot after, int stroke = kNoStroke);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorWindow& form_;
    MapSnapshot before_;
    MapSnapshot after_;
    int stroke_;
    bool pushed_ = false;
};

}  // namespace quil
