#pragma once

class QWidget;

namespace quil {

class frmMain;

// Switches the editor's controls and menu items on or off as a whole. The
// always-on items (mnuFile, mnuOpenTileSet, mnuExit, mnuEdit, mnuChangeMode,
// mnu4BPP, mnu8BPP, cmbPal, chkFlipH, chkFlipV) are left alone, except that
// enabling sets cmbPal and the flip boxes to the colour mode (on in 4BPP; off
// in 8BPP, together with mnuChangePals). Disabling hides mnuOpenTileMap,
// mnuSaveTileMap and mnuSep1. The outlines have no enabled flag.
void SetEditorEnabled(frmMain& form, bool enabled);

// The control's own enabled flag, whatever the frames around it say.
bool IsOwnEnabled(const QWidget& control);

}  // namespace quil
