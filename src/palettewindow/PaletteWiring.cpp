#include "palettewindow/PaletteWiring.h"

#include "app/HandlerWiring.h"
#include "palettewindow/PaletteSaving.h"

#include <QAction>

namespace quil {

void WirePaletteHandlers(frmMain& form)
{
    Run(form, form.mnuSavePalette, &QAction::triggered, mnuSavePalette_Click);
}

}  // namespace quil
