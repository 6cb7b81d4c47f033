/*
 * Undoes and redoes a layer step by putting back a whole arrangement.
 */
#include "layers/LayerStepCommand.h"

#include <utility>

namespace quil {

namespace {

// Apart from the map's steps, whose ids are small.
constexpr int kLayerStepId = 0x4c61;

}  // namespace

LayerStepCommand::LayerStepCommand(EditorWindow& form, const QString& step, LayerArrangement before,
                                   LayerArrangement after, int mergeKey)
    : QUndoCommand(step), form_(form), before_(std::move(before)), after_(std::move(after)), mergeKey_(mergeKey)
{
}

void LayerStepCommand::undo()
{
    PutArrangement(form_, before_);
}

void LayerStepCommand::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    PutArrangement(form_, after_);
}

int LayerStepCommand::id() const
{
    // An id of -1 tells QUndoStack not to try merging.
    return mergeKey_ == kNoMerging ? -1 : kLayerStepId;
}

bool LayerStepCommand::mergeWith(const QUndoCommand* other)
{
    // The cast relies on the stack offering only commands of equal id.
    const auto* next = static_cast<const LayerStepCommand*>(other);
    if (next->mergeKey_ != mergeKey_)
        return false;
    // before_ stays, so scroll steps 0 to 1 and 1 to 2 become 0 to 2.
    after_ = next->after_;
    return true;
}

}  // namespace quil
