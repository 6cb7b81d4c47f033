#pragma once

namespace quil {

class TileSetHost;

// The flip boxes: BrushFlipBits from both boxes, the working image mirrored
// along the box's axis, then enlarged. Run on every change of the box.
void chkFlipH_Click(TileSetHost& host);
void chkFlipV_Click(TileSetHost& host);

// The palette list: BrushPaletteBits from the selected entry.
void cmbPal_Click(TileSetHost& host);

}  // namespace quil
