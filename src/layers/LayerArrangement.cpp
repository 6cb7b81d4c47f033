/*
 * Copies the scene's layers and the window's slots out as one value, and rebuilds both from such a
 * value.
 */
#include "layers/LayerArrangement.h"

#include "layers/LayerSwitching.h"
#include "window/EditorWindow.h"

namespace quil {

LayerArrangement CurrentArrangement(EditorWindow& form)
{
    KeepActiveLayer(form);
    LayerArrangement arrangement{{}, form.Layers, form.scene.activeIndex()};
    for (int i = 0; i < form.scene.layerCount(); ++i)
        arrangement.layers.push_back(form.scene.layer(i));
    return arrangement;
}

void PutArrangement(EditorWindow& form, const LayerArrangement& arrangement)
{
    // A scene starts with one layer: it becomes the first, the rest join it.
    Scene scene;
    // Needs an arrangement of at least one layer, since front() of an empty vector is undefined.
    scene.layer(0) = arrangement.layers.front();
    for (std::size_t i = 1; i < arrangement.layers.size(); ++i)
        scene.insertLayer(arrangement.layers[i]);
    scene.setActive(arrangement.active);
    // An arrangement holds no palette, so the present one is carried over.
    scene.palette() = form.scene.palette();
    form.scene = std::move(scene);
    form.Layers = arrangement.parts;
    // Reads the active slot, so the scene and slots must be set first.
    ShowActiveLayer(form);
}

}  // namespace quil
