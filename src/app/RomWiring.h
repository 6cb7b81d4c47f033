#pragma once

namespace quil {

class frmMain;
class RomWindow;

// File › Open ROM and the ROM window on the main window, given the editor's
// map, tile set and palette to open data into.
void BuildRomWindow(frmMain& form);

RomWindow* RomWindowOf(const frmMain& form);

// Save TileMap for a map opened from a ROM image: writes it back there and
// marks it saved when that worked. False when the map is from no ROM image,
// so it is saved as a file.
bool SaveMapIntoRom(frmMain& form);

}  // namespace quil
