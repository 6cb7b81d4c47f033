#pragma once

#include <QString>

namespace quil {

class PaletteWindowHost;

// View > Palette Window: the dock dckPalette with the swatch grid
// picPalette. Its check mark is remembered.

// Makes the dock (hidden) and the grid, and wires the grid's clicks.
void BuildPaletteWindow(PaletteWindowHost& host);

// A row's label: the bank as cmbPal names it and where its colours come
// from ("title.pal", "title.pal, edited", "edited", "tile set", or "empty"
// for a bank of the tile set while no indexed tile set is open).
QString BankLabel(PaletteWindowHost& host, int bank);

// The grid shows the palette as it is now.
void ShowPaletteWindow(PaletteWindowHost& host);

// Click handler of mnuPaletteWindow: shows or hides the dock as its check
// mark now says and remembers it.
void mnuPaletteWindow_Click(PaletteWindowHost& host);

// Window load: the remembered check mark.
void LoadPaletteWindowSetting(PaletteWindowHost& host);

}  // namespace quil
