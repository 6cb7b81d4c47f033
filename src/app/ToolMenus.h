#pragma once

namespace quil {

class frmMain;

// The map tools' items: the tools on the Edit menu and the tool bar
// tbrTools, the clipboard and selection commands, the brush flips and what
// a paint writes; View > Show Tile Uses.
void BuildToolMenus(frmMain& form);
void WireToolMenus(frmMain& form);

// The items that need a map, a selection or flip bits follow them.
void UpdateToolCommands(frmMain& form);

}  // namespace quil
