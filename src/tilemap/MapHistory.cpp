#include "tilemap/MapHistory.h"

#include "tilemap/MapEditCommand.h"

#include <algorithm>
#include "tilemap/MapState.h"

namespace quil {

namespace {

// Steps kept: a step holds the map's bytes twice, some 16 KiB at most.
constexpr int kKeptSteps = 1000;

// A step of the map, or a step made of others holding one (a tile command
// renumbering the map with its tile set).
bool ChangesMap(const QUndoCommand* command)
{
    if (dynamic_cast<const MapEditCommand*>(command))
        return true;
    for (int i = 0; i < command->childCount(); ++i) {
        if (ChangesMap(command->child(i)))
            return true;
    }
    return false;
}

}  // namespace

MapHistory::MapHistory(EditorWindow& form) : form_(form)
{
    stack_.setUndoLimit(kKeptSteps);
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
    if (depth_ > 0)
        unchangedAfterStep_ = true;
    else
        stack_.setClean();
}

void MapHistory::Restart()
{
    stack_.clear();
    last_ = {};
}

bool MapHistory::IsChanged() const
{
    if (stack_.isClean())
        return false;
    if (stack_.cleanIndex() < 0)
        return true;
    const int from = std::min(stack_.cleanIndex(), stack_.index());
    const int to = std::max(stack_.cleanIndex(), stack_.index());
    for (int i = from; i < to; ++i) {
        if (ChangesMap(stack_.command(i)))
            return true;
    }
    return false;
}

void MapHistory::record(const QString& step, int stroke, const std::function<void()>& edit)
{
    if (depth_ > 0) {
        edit();
        return;
    }
    MapSnapshot before = CaptureMapState(form_, last_);
    ++depth_;
    edit();
    --depth_;
    last_ = CaptureMapState(form_, before);
    if (!(last_ == before))
        stack_.push(new MapEditCommand(form_, step, std::move(before), last_, stroke));
    if (unchangedAfterStep_) {
        unchangedAfterStep_ = false;
        stack_.setClean();
    }
}

}  // namespace quil
