/*
 * Connects the save and show menu items to their handlers, after building the dock and grid so
 * that both exist before the show item can be triggered.
 */
#include "palettewindow/PaletteWiring.h"

#include "palettewindow/PaletteSaving.h"
#include "palettewindow/PaletteWindow.h"
#include "palettewindow/PaletteWindowHost.h"

#include <QAction>
#include <QMainWindow>

namespace quil {

void WirePaletteHandlers(PaletteWindowHost& host)
{
    BuildPaletteWindow(host);
    QObject::connect(host.saveItem(), &QAction::triggered, host.mainWindow(), [&host] { mnuSavePalette_Click(host); });
    QObject::connect(host.showItem(), &QAction::triggered, host.mainWindow(), [&host] { mnuPaletteWindow_Click(host); });
}

}  // namespace quil
