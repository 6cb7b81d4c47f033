#pragma once

namespace quil {

class EditorWindow;

// The flip boxes: BrushFlipBits from both boxes, the working image mirrored
// along the box's axis, then enlarged. Run on every change of the box.
void chkFlipH_Click(EditorWindow& form);
void chkFlipV_Click(EditorWindow& form);

// The palette list: BrushPaletteBits from the selected entry.
void cmbPal_Click(EditorWindow& form);

}  // namespace quil
