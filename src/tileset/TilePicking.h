#pragma once

#include <cstdint>

namespace quil {

class PictureArea;
class EditorWindow;

// Selects the tile under a left press (button exactly 1) on picTileSet: moves
// shpTileSet, writes the frame caption and lblTileNr, copies the tile into
// picSelected (in 4BPP mode resetting the flip boxes, or, right after a pick
// from the map, mirroring by BrushFlipBits) and enlarges it into picBig.
// Presses outside the picture or with another button state are ignored.
void picTileSet_MouseDown(EditorWindow& form, int button, int shift, double x, double y);
// Dragging keeps selecting: a move does what a press does.
void picTileSet_MouseMove(EditorWindow& form, int button, int shift, double x, double y);

// The enlarge routine: picSelected's 8 x 8 working image, six times larger
// and without smoothing, into the top left 48 x 48 pixels of picBig.
void picSelected_Click(EditorWindow& form);

// Mirrors the picture's top left 8 x 8 block in place: 0 leaves it, 1 mirrors
// left-right, 10 top-bottom, 11 both; any other number changes no pixels.
void FlipPicture(PictureArea& picture, std::int16_t number);

// The flip boxes: BrushFlipBits from both boxes, the working image mirrored
// along the box's axis, then enlarged. Run on every change of the box.
void chkFlipH_Click(EditorWindow& form);
void chkFlipV_Click(EditorWindow& form);

// The palette list: BrushPaletteBits from the selected entry.
void cmbPal_Click(EditorWindow& form);

}  // namespace quil
