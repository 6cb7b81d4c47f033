/*
 * Adds a layer or reduces the scene to one, changing the scene and the window's slots together.
 */
#include "layers/LayerMaking.h"

#include "layers/LayerSwitching.h"
#include "tilemap/MapHistory.h"
#include "window/EditorWindow.h"

namespace quil {

bool AddEmptyLayer(EditorWindow& form)
{
    if (form.scene.layerCount() >= kMostLayers)
        return false;
    // Must run while the old layer is still active, since it writes to the active slot.
    KeepActiveLayer(form);
    const ColourMode mode = form.Map().mode();
    const int width = form.Map().width();
    const int height = form.Map().height();
    const std::optional<int> place = form.scene.addLayer();
    if (!place)
        return false;
    form.scene.layer(*place).map.reset(mode, width, height);
    LayerSlot slot;
    // The counter only goes up here, so a removed layer's id is not given to a new one.
    slot.id = ++form.lastLayerId;
    form.History->AddLayer(slot.id);
    form.Layers.insert(form.Layers.begin() + *place, slot);
    form.scene.setActive(*place);
    return true;
}

void KeepOnlyActiveLayer(EditorWindow& form)
{
    KeepActiveLayer(form);
    Layer kept = form.scene.active();
    // The slot keeps its id, so history looked up by that id still belongs to this layer.
    const LayerSlot slot = form.Layers[static_cast<std::size_t>(form.scene.activeIndex())];
    kept.bg = 0;
    kept.properties = LayerProperties{};
    Scene scene;
    scene.layer(0) = std::move(kept);
    scene.palette() = form.scene.palette();
    form.scene = std::move(scene);
    form.Layers = {slot};
}

}  // namespace quil
