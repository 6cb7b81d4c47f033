/*
 * Sets the switched controls and menu items to one state, then adjusts those that depend on the
 * colour mode or on the map and selection. The later steps come after the loops so that their
 * finer choice stands.
 */
#include "app/SetEditorEnabled.h"

#include "app/MainControls.h"
#include "app/ToolMenus.h"
#include "app/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QWidget>

namespace quil {

void SetEditorEnabled(frmMain& form, bool enabled)
{
    for (QWidget* control : SwitchedControls(form)) {
        control->setEnabled(enabled);
    }
    for (QAction* item : SwitchedMenuItems(form)) {
        item->setEnabled(enabled);
    }
    if (enabled) {
        SetBrushModeControls(form, form.Mode());
    } else {
        form.mnuOpenTileMap->setVisible(false);
        form.mnuSaveTileMap->setVisible(false);
        form.mnuSep1->setVisible(false);
    }
    UpdateToolCommands(form);
}

void SetBrushModeControls(frmMain& form, ColourMode mode)
{
    form.cmbPal->setEnabled(HasPaletteBits(mode));
    form.mnuChangePals->menuAction()->setEnabled(HasPaletteBits(mode));
    for (QCheckBox* box : {form.chkFlipH, form.chkFlipV}) {
        box->setEnabled(HasFlipBits(mode));
        if (!HasFlipBits(mode))
            box->setChecked(false);
    }
}

bool IsOwnEnabled(const QWidget& control)
{
    // isEnabled is also false inside a disabled parent; this attribute marks a control that was
    // disabled by its own setEnabled(false).
    return !control.testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace quil
