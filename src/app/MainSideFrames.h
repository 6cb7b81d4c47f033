#pragma once

class QWidget;

namespace quil {

class frmMain;

// The frames right of the tile set viewport: block settings, map size and
// save settings.
void BuildBlockInfoFrame(frmMain& form, QWidget* surface);
void BuildSizeFrame(frmMain& form, QWidget* surface);
void BuildSaveFrame(frmMain& form, QWidget* surface);

}  // namespace quil
