#pragma once

namespace quil {

class EditorWindow;

// Connects the events of the tile set controls to their handlers.
void WireTileSetHandlers(EditorWindow& form);

}  // namespace quil
