#pragma once

namespace quil {

class EditorWindow;

// Connects the events of the tile map controls to their handlers.
void WireTileMapHandlers(EditorWindow& form);

}  // namespace quil
