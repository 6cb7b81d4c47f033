#pragma once

namespace quil {

class EditorWindow;

// Sizes limits for the buttons, menu items and typed sizes, in cells.
constexpr int kSmallestMapCells = 8;
constexpr int kLargestMapCells = 64;

// Gives the map width x height cells (2-byte or 1-byte entries), keeping every
// entry inside the new size in its cell, and redraws it. Nothing happens when
// the size is already that.
void ResizeTileMap(EditorWindow& form, int width, int height, bool twoByteEntries);

// One cell more or less, within the limits; the Edit menu's size items run
// the same handlers.
void cmdWMore_Click(EditorWindow& form);
void cmdWLess_Click(EditorWindow& form);
void cmdHMore_Click(EditorWindow& form);
void cmdHLess_Click(EditorWindow& form);

}  // namespace quil
