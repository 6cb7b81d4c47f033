#pragma once

#include <QString>

namespace quil {

class EditorWindow;
struct Layer;

// "BG0", "BG1", ... then the layer's name.
QString LayerRowText(const Layer& layer);

// The layers window in step with the scene: a checked row per shown layer,
// the active layer's row current, its properties in the boxes, and the
// buttons usable as far as they can act. Runs no handler.
void ShowLayerList(EditorWindow& form);

}  // namespace quil
