#pragma once

namespace quil {

class frmMain;

// The conversion commands' menu items: File > Import Image... after Save
// Palette As..., File > Export Source... after Export Map as PNG..., and
// Edit > Optimise TileSet... last.
void BuildConvertMenus(frmMain& form);
void WireConvertHandlers(frmMain& form);

// The commands that work on the open tile set are enabled only while an
// indexed one is open.
void UpdateConvertCommands(frmMain& form);

}  // namespace quil
