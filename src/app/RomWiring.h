#pragma once

class QObject;

namespace quil {

class frmMain;
class RomWindow;

// File › Open ROM and the ROM window on the main window, given the editor's
// map, tile set and palette to open data into.
void BuildRomWindow(frmMain& form);

// The window's ROM window.
RomWindow* RomWindowOf(const QObject& window);

}  // namespace quil
