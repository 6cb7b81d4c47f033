#pragma once

namespace quil {

class EditorWindow;

// Builds the palette window and connects the palette's own menu items.
void WirePaletteHandlers(EditorWindow& form);

}  // namespace quil
