#pragma once

namespace quil {

class frmMain;

// The items that fit the editor into a workflow: Edit > Screen&block Order
// and File > Recent &Files. Built after the original menus.
void BuildDesktopMenus(frmMain& form);

// Connects them, sets them from the settings (window load) and lets files
// be dropped onto the window.
void WireDesktopHandlers(frmMain& form);

}  // namespace quil
