#pragma once

namespace quil {

class EditorWindow;

// "Change All Palettes": gives every complete 4BPP entry of TileMapBytes() the
// palette index, keeping tiles and flips, then says "Done!".
void mnuChangePal_Click(EditorWindow& form, int index);

}  // namespace quil
