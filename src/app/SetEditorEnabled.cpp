#include "app/SetEditorEnabled.h"

#include "app/MainControls.h"
#include "app/ToolMenus.h"
#include "app/frmMain.h"

#include <QAction>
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
        const bool fourBpp = form.Is4BPP();
        for (QWidget* brushControl : BrushModeControls(form)) {
            brushControl->setEnabled(fourBpp);
        }
        if (!fourBpp) {
            form.mnuChangePals->menuAction()->setEnabled(false);
        }
    } else {
        form.mnuOpenTileMap->setVisible(false);
        form.mnuSaveTileMap->setVisible(false);
        form.mnuSep1->setVisible(false);
    }
    UpdateToolCommands(form);
}

bool IsOwnEnabled(const QWidget& control)
{
    return !control.testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace quil
