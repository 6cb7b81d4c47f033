/*
 * Connects the tile set's picture, scroll bars, brush controls and menu items to the functions
 * that handle them. Most go through one helper that drops the signal's arguments and passes the
 * host; the picture and the scroll bars need other parameters and have their own lambdas. Wire a
 * host once only, since a second call would make each handler run twice per event.
 */
#include "tileset/TileSetWiring.h"

#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapEditor.h"
#include "tileset/BrushControls.h"
#include "tileset/ColorMode.h"
#include "tileset/PaletteLoading.h"
#include "tileset/PaletteView.h"
#include "tileset/TilePicking.h"
#include "tileset/TileSetHost.h"
#include "tileset/TileSetLoading.h"
#include "tileset/TileSetScrolling.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>

namespace quil {

namespace {

// Every change of the control, from the user or from code, runs the handler.
template <typename Sender, typename Signal>
void Run(TileSetHost& host, Sender* sender, Signal signal, void (*handler)(TileSetHost&))
{
    // The main window is the context, so the connection ends with it. The host is captured by
    // reference and must live as long as the connection.
    QObject::connect(sender, signal, host.mainWindow(), [&host, handler] { handler(host); });
}

void WireTileSetPicture(TileSetHost& host)
{
    WindowControls& controls = host.controls();
    QObject::connect(controls.picTileSet, &PictureArea::mouseDown, host.mainWindow(),
                     [&host](int button, int shift, double x, double y) {
                         // The host is converted to TilePickingParts at each event, so picking
                         // uses the colour mode checked at that moment. The tile is picked before
                         // the editor hears of the press.
                         picTileSet_MouseDown(host, button, shift, x, y);
                         host.model().Editor->tileSetMouseDown(button, x, y);
                     });
    QObject::connect(controls.picTileSet, &PictureArea::mouseMove, host.mainWindow(),
                     [&host](int button, int shift, double x, double y) {
                         picTileSet_MouseMove(host, button, shift, x, y);
                         host.model().Editor->tileSetMouseMove(button, x, y);
                     });
    QObject::connect(controls.picTileSet, &PictureArea::mouseUp, host.mainWindow(),
                     [&host](int button, int, double x, double y) { host.model().Editor->tileSetMouseUp(button, x, y); });
}

}  // namespace

void WireTileSetHandlers(TileSetHost& host)
{
    WindowControls& controls = host.controls();
    MenuItems& items = host.items();
    WireTileSetPicture(host);
    // The capture refers to the host's controls object, not to the local reference, so it stays
    // valid after this function returns.
    QObject::connect(controls.HTSScroll, &ScrollBar::changed, host.mainWindow(), [&controls] { HTSScroll_Change(controls); });
    QObject::connect(controls.VTSScroll, &ScrollBar::changed, host.mainWindow(), [&controls] { VTSScroll_Change(controls); });
    Run(host, controls.chkFlipH, &QCheckBox::toggled, chkFlipH_Click);
    Run(host, controls.chkFlipV, &QCheckBox::toggled, chkFlipV_Click);
    Run(host, controls.cmbPal, &QComboBox::currentIndexChanged, cmbPal_Click);
    // Unlike toggled above, triggered is not emitted by setChecked, so code can set a mode's mark
    // without running its handler.
    Run(host, items.mnuOpenTileSet, &QAction::triggered, mnuOpenTileSet_Click);
    Run(host, items.mnuOpenPalette, &QAction::triggered, mnuOpenPalette_Click);
    Run(host, items.mnuPaletteColours, &QAction::triggered, mnuPaletteColours_Click);
    // The check mark items put their mark back before these run (see the main window).
    Run(host, items.mnu4BPP, &QAction::triggered, mnu4BPP_Click);
    Run(host, items.mnu8BPP, &QAction::triggered, mnu8BPP_Click);
    Run(host, items.mnu8BPPText, &QAction::triggered, mnu8BPPText_Click);
}

}  // namespace quil
