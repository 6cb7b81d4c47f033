#include "tilemap/MapEditCommand.h"

#include <utility>

namespace quil {

namespace {

constexpr int kPaintStrokeId = 1;
constexpr int kNeverMerges = -1;

}  // namespace

MapEditCommand::MapEditCommand(EditorWindow& form, const QString& step, MapSnapshot before, MapSnapshot after, int stroke)
    : QUndoCommand(step), form_(form), before_(std::move(before)), after_(std::move(after)), stroke_(stroke)
{
}

void MapEditCommand::undo()
{
    ApplyMapState(form_, before_);
}

void MapEditCommand::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    ApplyMapState(form_, after_);
}

int MapEditCommand::id() const
{
    return stroke_ == kNoStroke ? kNeverMerges : kPaintStrokeId;
}

// A stroke that ends where it began is no step at all.
bool MapEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MapEditCommand*>(other);
    if (next->stroke_ != stroke_)
        return false;
    after_ = next->after_;
    setObsolete(after_ == before_);
    return true;
}

}  // namespace quil
