#pragma once

namespace quil {

class EditorWindow;

// The conversion commands' menu items: File > Import Image... after Save
// Palette As..., File > Export Source... after Export Map as PNG..., and
// Edit > Optimise TileSet... last.
void BuildConvertMenus(EditorWindow& form);
void WireConvertHandlers(EditorWindow& form);

// The commands that work on the open tile set are enabled only while an
// indexed one is open.
void UpdateConvertCommands(EditorWindow& form);

}  // namespace quil
