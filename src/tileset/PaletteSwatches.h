#pragma once

namespace quil {

struct ConsolePalette;
class frmMain;

// Each entry of cmbPal shows the 16 colours of its palette bank beside its
// text; hiding them gives the list its plain look back.
void ShowPaletteSwatches(frmMain& form, const ConsolePalette& palette);
void HidePaletteSwatches(frmMain& form);

}  // namespace quil
