#pragma once

#include <cstdint>

namespace quil {

class PictureArea;
class TileSetHost;

// Mirrors the picture's top left 8 x 8 block in place: 0 leaves it, 1 mirrors
// left-right, 10 top-bottom, 11 both; any other number changes no pixels.
void FlipPicture(PictureArea& picture, std::int16_t number);

// The flip boxes: BrushFlipBits from both boxes, the working image mirrored
// along the box's axis, then enlarged. Run on every change of the box.
void chkFlipH_Click(TileSetHost& host);
void chkFlipV_Click(TileSetHost& host);

// The palette list: BrushPaletteBits from the selected entry.
void cmbPal_Click(TileSetHost& host);

}  // namespace quil
