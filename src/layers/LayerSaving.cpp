/*
 * Finds the layers whose maps have unsaved changes and saves them one after another.
 */
#include "layers/LayerSaving.h"

#include "tilemap/MapHistory.h"
#include "tilemap/MapSaving.h"
#include "window/EditorWindow.h"

namespace quil {

bool AnyMapChanged(EditorWindow& form)
{
    for (const LayerSlot& slot : form.Layers)
        if (form.History->IsChanged(slot.id))
            return true;
    return false;
}

bool SaveChangedMaps(EditorWindow& form)
{
    const int shown = form.ActiveLayerId();
    // Ids are collected before any saving, so the loop below does not depend on form.Layers.
    std::vector<int> changed;
    for (const LayerSlot& slot : form.Layers)
        if (form.History->IsChanged(slot.id))
            changed.push_back(slot.id);
    bool saved = true;
    for (const int layerId : changed) {
        // SaveMapNow is given no layer, so the one to save is shown first.
        form.ShowLayerOf(layerId);
        saved = SaveMapNow(form);
        if (!saved)
            break;
    }
    if (saved)
        form.ShowLayerOf(shown);
    return saved;
}

}  // namespace quil
