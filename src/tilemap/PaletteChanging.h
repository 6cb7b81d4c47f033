#pragma once

namespace quil {

class frmMain;

// "Change All Palettes": gives every complete 4BPP entry of TileMapBytes the
// palette index, keeping tiles and flips, then says "Done!".
void mnuChangePal_Click(frmMain& form, int index);

}  // namespace quil
