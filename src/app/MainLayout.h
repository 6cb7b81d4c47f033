#pragma once

namespace quil {

class frmMain;

// Builds the main window's frames and controls, each with its name, text,
// initial state and place, and fixes the window's size.
void BuildMainLayout(frmMain& form);

}  // namespace quil
