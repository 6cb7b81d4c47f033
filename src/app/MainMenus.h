#pragma once

namespace quil {

class frmMain;

// Builds the menu bar of the main window: every item with its name, caption,
// shortcut and initial state.
void BuildMainMenus(frmMain& form);

}  // namespace quil
