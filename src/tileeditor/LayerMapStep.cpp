/*
 * Puts one layer's map back to its state before or after a renumbering. The layer is looked up
 * anew at each undo or redo; when none has that BG number, nothing happens.
 */
#include "tileeditor/LayerMapStep.h"

#include "window/EditorModel.h"

namespace quil {

LayerMapStep::LayerMapStep(EditorModel& model, int bg, MapSnapshot before, MapSnapshot after, QUndoCommand* parent)
    : QUndoCommand(parent), model_(model), bg_(bg), before_(std::move(before)), after_(std::move(after))
{
}

void LayerMapStep::undo()
{
    put(before_);
}

void LayerMapStep::redo()
{
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    put(after_);
}

void LayerMapStep::put(const MapSnapshot& state)
{
    if (Layer* layer = model_.scene.layerOfBg(bg_)) layer->map.restore(state);
}

}  // namespace quil
