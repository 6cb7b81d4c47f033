#pragma once

namespace quil {

struct ConsolePalette;
class EditorWindow;

// Each entry of cmbPal shows the 16 colours of its palette bank beside its
// text; hiding them gives the list its plain look back.
void ShowPaletteSwatches(EditorWindow& form, const ConsolePalette& palette);
void HidePaletteSwatches(EditorWindow& form);

}  // namespace quil
