#pragma once

#include <QString>

namespace quil {

class PaletteBanks;
class PaletteWindowHost;

// Which banks files filled, named as cmbPal names them, e.g.
// "Palette files: Pal D [14] title.pal; Pal 0 [01] to Pal 1 [02] big.pal",
// or "Palette files: none" while every bank shows the tile set or edits.
QString PaletteFilesText(PaletteWindowHost& host, const PaletteBanks& banks);

// The status bar's label lblPaletteBanks, made at the first call, shows
// that text.
void ShowPaletteStatus(PaletteWindowHost& host);

}  // namespace quil
