#pragma once

#include "map/MapDocument.h"
#include "tilemap/bytes/MapSnapshot.h"

#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <map>

namespace quil {

class EditorWindow;

// The map's undo history, owned by the main window. Every map edit runs
// through Record (or RecordPaint), which keeps the map before and after it
// as one step on the undo stack; an edit that leaves the map as it was is
// no step. Each step belongs to the layer whose map it changed; a layer's
// map is unchanged while the last of its steps done is the one done when it
// was last saved or opened.
class MapHistory {
public:
    explicit MapHistory(EditorWindow& form);
    ~MapHistory();
    MapHistory(const MapHistory&) = delete;
    MapHistory& operator=(const MapHistory&) = delete;

    QUndoStack& Stack() { return stack_; }

    // Runs the edit as one step of that name. An edit run inside another
    // belongs to the outer step.
    void Record(const QString& step, const std::function<void()>& edit);

    // Runs an edit of a layer's map other than the active one's (renumbered
    // with the tile set it shares) as a step of that layer; inside a macro
    // of the stack it is part of the macro's one step.
    void RecordLayer(int layerId, const QString& step, const std::function<void(MapDocument&)>& edit);

    // A press on the map starts a stroke; every edit until the next press
    // joins the stroke's one step ("Paint", "Stamp", "Fill", ...).
    void StartStroke();
    void RecordStroke(const QString& step, const std::function<void()>& edit);

    // The active layer's map now is the one in the file (saved or opened).
    // Inside a step this applies to the map the step leaves.
    void MarkUnchanged();
    // A new map (new tile set or colour mode): no history, the active
    // layer's map unchanged; the other layers keep what they had unsaved.
    void Restart();
    // Steps of the layer's map between its saved map and now; other steps
    // on the stack (palette edits, other layers) do not change it.
    bool IsChanged(int layerId) const;
    // The same for the active layer.
    bool IsChanged() const;
    // A layer that joins the scene with its map as its file has it.
    void AddLayer(int layerId);

private:
    // A layer's map is the one after the step of `base` when none of its
    // steps is done; `saved` names the step done when it was saved.
    struct LayerMarks {
        std::uint64_t base = 0;
        std::uint64_t saved = 0;
    };

    void record(const QString& step, int stroke, const std::function<void()>& edit);
    std::uint64_t doneStep(int layerId) const;
    void markSaved(int layerId);

    EditorWindow& form_;
    QUndoStack stack_;
    MapSnapshot last_;  // the map as last captured, whose pixels later captures share
    int stroke_ = 0;
    int depth_ = 0;
    bool unchangedAfterStep_ = false;
    std::uint64_t lastSerial_ = 0;
    std::map<int, LayerMarks> layers_;
};

}  // namespace quil
