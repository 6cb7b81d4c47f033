#include "tilemap/MapEditCommand.h"

#include "window/EditorWindow.h"

#include <utility>

namespace quil {

namespace {

constexpr int kPaintStrokeId = 1;
constexpr int kNeverMerges = -1;

}  // namespace

MapEditCommand::MapEditCommand(EditorWindow& form, const QString& step, Sides before, Sides after, Origin origin)
    : QUndoCommand(step), form_(form), before_(std::move(before)), after_(std::move(after)), origin_(origin)
{
}

// A step of a layer not shown first shows that layer, whose map it changes.
void MapEditCommand::undo()
{
    form_.ShowLayerOf(origin_.layerId);
    ApplyMapState(form_, before_.map);
    if (!(before_.file == after_.file))
        ApplyMapFile(form_, before_.file);
}

void MapEditCommand::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    form_.ShowLayerOf(origin_.layerId);
    ApplyMapState(form_, after_.map);
    if (!(before_.file == after_.file))
        ApplyMapFile(form_, after_.file);
}

int MapEditCommand::id() const
{
    return origin_.stroke == kNoStroke ? kNeverMerges : kPaintStrokeId;
}

// A stroke that ends where it began is no step at all.
bool MapEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MapEditCommand*>(other);
    if (next->origin_.stroke != origin_.stroke || next->origin_.layerId != origin_.layerId)
        return false;
    after_ = next->after_;
    setObsolete(after_.map == before_.map && after_.file == before_.file);
    return true;
}

}  // namespace quil
