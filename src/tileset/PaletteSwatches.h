#pragma once

namespace quil {

struct ConsolePalette;
struct WindowControls;

// Each entry of cmbPal shows the 16 colours of its palette bank beside its
// text; hiding them gives the list its plain look back.
void ShowPaletteSwatches(WindowControls& controls, const ConsolePalette& palette);
void HidePaletteSwatches(WindowControls& controls);

}  // namespace quil
