#pragma once

namespace quil {

class EditorWindow;

// A new empty layer of the active layer's map size and mode, with the
// lowest free BG number and no tile set, becomes the active one (not yet
// shown; the layer active before is kept in its slot). False when the
// scene has four layers.
bool AddEmptyLayer(EditorWindow& form);

// Every layer but the active one goes; it becomes BG0 with the properties
// of a plain layer. The window needs no redraw: it shows that layer.
void KeepOnlyActiveLayer(EditorWindow& form);

}  // namespace quil
