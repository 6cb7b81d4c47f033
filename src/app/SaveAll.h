#pragma once

namespace quil {

class frmMain;

// File > Save All: every layer's map with unsaved changes to its own file
// (asking for a name where a layer has none), then the project when it has
// a file.
void mnuSaveAll_Click(frmMain& form);

}  // namespace quil
