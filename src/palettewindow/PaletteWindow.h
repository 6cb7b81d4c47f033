#pragma once

#include <QString>

namespace quil {

class EditorWindow;

// View > Palette Window: the dock dckPalette with the swatch grid
// picPalette. Its check mark is remembered.

// Makes the dock (hidden) and the grid, and wires the grid's clicks.
void BuildPaletteWindow(EditorWindow& form);

// A row's label: the bank as cmbPal names it and where its colours come
// from ("title.pal", "title.pal, edited", "edited", "tile set", or "empty"
// for a bank of the tile set while no indexed tile set is open).
QString BankLabel(const EditorWindow& form, int bank);

// The grid shows the palette as it is now.
void ShowPaletteWindow(EditorWindow& form);

// Click handler of mnuPaletteWindow: shows or hides the dock as its check
// mark now says and remembers it.
void mnuPaletteWindow_Click(EditorWindow& form);

// Window load: the remembered check mark.
void LoadPaletteWindowSetting(EditorWindow& form);

}  // namespace quil
