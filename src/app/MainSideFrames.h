#pragma once

class QWidget;

namespace quil {

class frmMain;

// The frames right of the tile set viewport: block settings, map size and
// save settings, placed in the top pane, which begins 4 pixels into the
// window's surface.
void BuildBlockInfoFrame(frmMain& form, QWidget* pane);
void BuildSizeFrame(frmMain& form, QWidget* pane);
void BuildSaveFrame(frmMain& form, QWidget* pane);

}  // namespace quil
