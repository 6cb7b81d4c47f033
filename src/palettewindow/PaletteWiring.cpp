#include "palettewindow/PaletteWiring.h"

#include "window/HandlerWiring.h"
#include "palettewindow/PaletteSaving.h"
#include "palettewindow/PaletteWindow.h"

#include <QAction>

namespace quil {

void WirePaletteHandlers(EditorWindow& form)
{
    BuildPaletteWindow(form);
    Run(form, form.mnuSavePalette, &QAction::triggered, mnuSavePalette_Click);
    Run(form, form.mnuPaletteWindow, &QAction::triggered, mnuPaletteWindow_Click);
}

}  // namespace quil
