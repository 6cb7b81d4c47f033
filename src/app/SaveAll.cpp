/*
 * Saves changed maps first; the project follows only if that returned true and a path is set.
 */
#include "app/SaveAll.h"

#include "app/ProjectCommands.h"
#include "app/frmMain.h"
#include "layers/LayerSaving.h"

namespace quil {

void mnuSaveAll_Click(frmMain& form)
{
    if (SaveChangedMaps(form) && !form.State.ProjectPath.isEmpty())
        SaveProjectTo(form, form.State.ProjectPath);
}

}  // namespace quil
