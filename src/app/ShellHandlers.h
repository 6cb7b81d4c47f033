#pragma once

namespace quil {

class frmMain;

// Connects the shell's own menu items: Exit, the zoom items, About and the
// ROM pointer tool.
void WireShellHandlers(frmMain& form);

// "Exit" (also Ctrl+X): ends the program once an unsaved map was saved or
// given up.
void mnuExit_Click(frmMain& form);
// Click handler of the zoom items (index 1 or 2).
void mnuZoomSet_Click(frmMain& form, int index);
// "About": disables the main window and shows the About window without
// waiting for it.
void mnuAbout_Click(frmMain& form);
// "Repointer...": shows the ROM pointer tool modally.
void mnuRepoint_Click(frmMain& form);

}  // namespace quil
