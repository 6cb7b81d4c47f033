#pragma once

namespace quil {

class frmMain;

// Builds the palette window and connects the palette's own menu items.
void WirePaletteHandlers(frmMain& form);

}  // namespace quil
