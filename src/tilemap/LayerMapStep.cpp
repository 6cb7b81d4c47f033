/*
 * Puts a stored snapshot back into one layer's map and redraws the layers; undo and redo differ
 * only in which of the two snapshots they hand to put.
 */
#include "tilemap/LayerMapStep.h"

#include "tilemap/ComposedMap.h"
#include "window/EditorWindow.h"

namespace quil {

LayerMapStep::LayerMapStep(EditorWindow& form, const QString& step, int layerId, std::uint64_t serial,
                           MapSnapshot before, MapSnapshot after)
    : QUndoCommand(step), form_(form), layerId_(layerId), serial_(serial), before_(std::move(before)),
      after_(std::move(after))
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

// Found by its number, which stays the layer's while layers move.
void LayerMapStep::put(const MapSnapshot& state)
{
    // If no layer carries the number, the loop ends with no map changed and nothing redrawn.
    for (std::size_t i = 0; i < form_.Layers.size(); ++i) {
        if (form_.Layers[i].id != layerId_)
            continue;
        form_.scene.layer(static_cast<int>(i)).map.restore(state);
        RedrawLayers(form_);
        return;
    }
}

}  // namespace quil
