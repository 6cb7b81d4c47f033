#pragma once

#include "map/ColourMode.h"

class QWidget;

namespace quil {

class frmMain;

// Switches the editor's controls and menu items on or off as a whole. The
// always-on items (mnuFile, mnuOpenTileSet, mnuExit, mnuEdit, mnuChangeMode,
// mode items, cmbPal, chkFlipH, chkFlipV) are left alone, except that
// enabling sets cmbPal and the flip boxes to the colour mode
// (SetBrushModeControls). Disabling hides mnuOpenTileMap, mnuSaveTileMap and
// mnuSep1. The outlines have no enabled flag.
void SetEditorEnabled(frmMain& form, bool enabled);

// cmbPal and mnuChangePals are usable in a mode with palette bits, the flip
// boxes in one with flip bits; a flip box that is not usable is unchecked.
void SetBrushModeControls(frmMain& form, ColourMode mode);

// The control's own enabled flag, whatever the frames around it say.
bool IsOwnEnabled(const QWidget& control);

}  // namespace quil
