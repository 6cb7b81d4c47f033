#pragma once

#include "scene/Scene.h"
#include "window/LayerSlot.h"

#include <vector>

namespace quil {

class EditorWindow;

// Every layer of the scene with the window's part of it, and which is
// active: what a layer step changes and its undo puts back.
struct LayerArrangement {
    std::vector<Layer> layers;
    std::vector<LayerSlot> parts;
    int active = 0;
};

// The arrangement now (the active layer's window part kept first).
LayerArrangement CurrentArrangement(EditorWindow& form);

// The scene and the window become the arrangement; the active layer and
// the layers window are shown.
void PutArrangement(EditorWindow& form, const LayerArrangement& arrangement);

}  // namespace quil
