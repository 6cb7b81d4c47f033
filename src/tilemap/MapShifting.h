#pragma once

namespace quil {

class EditorWindow;

// Rotates the map by one cell (0 up, 1 down, 2 right, 3 left), redraws it and
// picks the new top-left cell into the brush. The "&Shift TileMap" menu items
// run the same handler with the same index.
void cmdShiftTM_Click(EditorWindow& form, int index);

}  // namespace quil
