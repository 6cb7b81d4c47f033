#pragma once

namespace quil {

class frmMain;

// Builds the main window's frames and controls, each with its name, text,
// initial state and place, and sets the window's opening size, from which
// it can grow.
void BuildMainLayout(frmMain& form);

}  // namespace quil
