#pragma once

#include <cstdint>
#include <span>

class QString;

namespace quil {

class TileSetHost;

// "Open &Palette...": asks for a palette file and loads it into the bank
// selected in cmbPal when the command starts (see PaletteBanks::load), as
// one undo step. A file that is no readable palette is refused with a
// message naming the problem, and nothing changes.
void mnuOpenPalette_Click(TileSetHost& host);

// The same for a given bank, whose name the dialog's title shows.
void AskForPalette(TileSetHost& host, int bank);

// The same without the dialog, for a path given otherwise (recent files):
// into the selected bank, or into `bank`.
void OpenPaletteFile(TileSetHost& host, const QString& path);
void LoadPaletteFile(TileSetHost& host, const QString& path, int bank);

// Console colours from elsewhere than a file (a ROM image), named so, into
// the selected bank as one undo step; whether they were taken.
bool LoadPaletteData(TileSetHost& host, std::span<const std::uint8_t> colours, const QString& name);

// The file changed on disk: every bank it filled takes its colours again,
// with no undo step. Returns the problem that kept it from being read, or
// an empty text.
QString ReloadPaletteFile(TileSetHost& host, const QString& path);

}  // namespace quil
