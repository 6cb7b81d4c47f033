#pragma once

namespace quil {

struct WindowControls;

// Gives each tile set scroll bar the range that brings the last column and
// row of the picture into the viewport, and shows it only when needed. A
// position beyond a new, smaller range is brought into it and moves the
// picture like a user's scroll.
void FitTileSetScrollBars(WindowControls& controls);

// The tile set scroll bars move picTileSet in steps of one tile as shown
// (8 pixels at actual size).
void HTSScroll_Change(WindowControls& controls);
void VTSScroll_Change(WindowControls& controls);

}  // namespace quil
