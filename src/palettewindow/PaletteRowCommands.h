#pragma once

class QPoint;

namespace quil {

class PaletteWindowHost;

// What the palette window's swatches do.

// A click selects the swatch's bank in cmbPal, while the list is usable.
void picPalette_Click(PaletteWindowHost& host, int slot);

// A double-click edits the colour with the colour dialog, cut to console
// colour, as the step "Edit Colour"; a cancelled dialog changes nothing.
void picPalette_DblClick(PaletteWindowHost& host, int slot);

// A right-click on a row offers "Load Palette into Pal N...", "Save Pal N
// As..." (its 16 colours) and "Clear Pal N" (the step "Clear Palette",
// after which the bank follows the tile set again), N as cmbPal names the
// bank. The menu mnuPaletteRow pops up without blocking.
void ShowRowMenu(PaletteWindowHost& host, int bank, const QPoint& globalPosition);

}  // namespace quil
