#pragma once

#include "tilemap/bytes/MapSnapshot.h"

#include <QString>
#include <QUndoStack>

#include <functional>

namespace quil {

class EditorWindow;

// The map's undo history, owned by the main window. Every map edit runs
// through Record (or RecordPaint), which keeps the map before and after it
// as one step on the undo stack; an edit that leaves the map as it was is
// no step. The stack's clean state is the map as last saved or opened.
class MapHistory {
public:
    explicit MapHistory(EditorWindow& form);

    QUndoStack& Stack() { return stack_; }

    // Runs the edit as one step of that name. An edit run inside another
    // belongs to the outer step.
    void Record(const QString& step, const std::function<void()>& edit);

    // A press on the map starts a stroke; every edit until the next press
    // joins the stroke's one step ("Paint", "Stamp", "Fill", ...).
    void StartStroke();
    void RecordStroke(const QString& step, const std::function<void()>& edit);

    // The map now is the one in the file (saved or opened). Inside a step
    // this applies to the map the step leaves.
    void MarkUnchanged();
    // A new map (new tile set or colour mode): no history, unchanged.
    void Restart();
    // Steps of the map between the saved map and now; other steps on the
    // stack (palette edits) do not change the map.
    bool IsChanged() const;

private:
    void record(const QString& step, int stroke, const std::function<void()>& edit);

    EditorWindow& form_;
    QUndoStack stack_;
    MapSnapshot last_;  // the map as last captured, whose pixels later captures share
    int stroke_ = 0;
    int depth_ = 0;
    bool unchangedAfterStep_ = false;
};

}  // namespace quil
