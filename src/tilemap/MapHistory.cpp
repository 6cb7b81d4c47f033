/*
 * Records map edits as undo steps and tells whether a layer's map differs from its saved one.
 * Steps take rising serials from lastSerial_, and a layer's map counts as unchanged while the
 * serial of its last done step equals the one noted at saving. record() wraps an edit of the
 * active layer in two captures and pushes a step if they differ; RecordLayer does so for a layer
 * given by id. While depth_ is above zero, nested edits join the outer step and a saved mark waits
 * for its end.
 */
#include "tilemap/MapHistory.h"

#include "tilemap/LayerMapStep.h"
#include "tilemap/MapEditCommand.h"
#include "tilemap/MapState.h"
#include "window/EditorWindow.h"

namespace quil {

namespace {

// Steps kept: a step holds the map's bytes twice, some 16 KiB at most.
constexpr int kKeptSteps = 1000;

// The layer's map step a step is, or the last one among the steps it is
// made of (a tile command renumbering every map with its tile set).
const LayerMapChange* LastMapStepOf(const QUndoCommand* command, int layerId)
{
    if (const auto* step = dynamic_cast<const LayerMapChange*>(command))
        return step->layerId() == layerId ? step : nullptr;
    // Backwards, so that of several steps for the layer inside one command the latest is found.
    for (int i = command->childCount() - 1; i >= 0; --i) {
        if (const LayerMapChange* step = LastMapStepOf(command->child(i), layerId))
            return step;
    }
    return nullptr;
}

}  // namespace

MapHistory::MapHistory(EditorWindow& form) : form_(form)
{
    stack_.setUndoLimit(kKeptSteps);
}

MapHistory::~MapHistory()
{
    // The stack tells of its last change as it goes; nobody may ask this
    // history about it then.
    QObject::disconnect(&stack_, nullptr, nullptr, nullptr);
}

void MapHistory::Record(const QString& step, const std::function<void()>& edit)
{
    record(step, MapEditCommand::kNoStroke, edit);
}

void MapHistory::StartStroke()
{
    ++stroke_;
}

void MapHistory::RecordStroke(const QString& step, const std::function<void()>& edit)
{
    record(step, stroke_, edit);
}

void MapHistory::MarkUnchanged()
{
    if (depth_ > 0) {
        unchangedAfterStep_ = true;
        return;
    }
    markSaved(form_.ActiveLayerId());
    stack_.setClean();
}

void MapHistory::Restart()
{
    // Must run before the stack is cleared, as doneStep reads it. A layer saved at step 5 with
    // step 7 done gets base 7, so it still counts as changed once its steps are gone.
    for (auto& [layerId, marks] : layers_)
        marks.base = doneStep(layerId);
    stack_.clear();
    last_ = {};
    const int active = form_.ActiveLayerId();
    layers_[active].base = ++lastSerial_;
    markSaved(active);
}

bool MapHistory::IsChanged(int layerId) const
{
    const auto found = layers_.find(layerId);
    const std::uint64_t saved = found == layers_.end() ? 0 : found->second.saved;
    return doneStep(layerId) != saved;
}

bool MapHistory::IsChanged() const
{
    return IsChanged(form_.ActiveLayerId());
}

void MapHistory::AddLayer(int layerId)
{
    layers_[layerId].base = ++lastSerial_;
    markSaved(layerId);
}

void MapHistory::RecordLayer(int layerId, const QString& step, const std::function<void(MapDocument&)>& edit)
{
    // An id that no layer has leaves the edit unrun.
    for (std::size_t i = 0; i < form_.Layers.size(); ++i) {
        if (form_.Layers[i].id != layerId)
            continue;
        MapDocument& map = form_.scene.layer(static_cast<int>(i)).map;
        MapSnapshot before = map.snapshot();
        edit(map);
        if (!(map.snapshot() == before))
            stack_.push(new LayerMapStep(form_, step, layerId, ++lastSerial_, std::move(before), map.snapshot()));
        return;
    }
}

std::uint64_t MapHistory::doneStep(int layerId) const
{
    // index() is the number of steps done, so with an index of 3 the search takes commands 2, 1
    // and 0 and passes over the undone ones.
    for (int i = stack_.index() - 1; i >= 0; --i) {
        if (const LayerMapChange* step = LastMapStepOf(stack_.command(i), layerId))
            return step->serial();
    }
    const auto found = layers_.find(layerId);
    return found == layers_.end() ? 0 : found->second.base;
}

void MapHistory::markSaved(int layerId)
{
    layers_[layerId].saved = doneStep(layerId);
}

void MapHistory::record(const QString& step, int stroke, const std::function<void()>& edit)
{
    if (depth_ > 0) {
        edit();
        return;
    }
    MapSnapshot before = CaptureMapState(form_, last_);
    const MapFileState fileBefore = CaptureMapFile(form_);
    ++depth_;
    edit();
    --depth_;
    last_ = CaptureMapState(form_, before);
    if (!(last_ == before))
        stack_.push(new MapEditCommand(form_, step, {std::move(before), fileBefore}, {last_, CaptureMapFile(form_)},
                                       {form_.ActiveLayerId(), ++lastSerial_, stroke}));
    // Only now is the step on the stack with its serial; marking inside the edit would have noted
    // the step before it and left the new map counted as changed.
    if (unchangedAfterStep_) {
        unchangedAfterStep_ = false;
        markSaved(form_.ActiveLayerId());
        stack_.setClean();
    }
}

}  // namespace quil
