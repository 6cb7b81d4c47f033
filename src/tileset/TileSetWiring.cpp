#include "tileset/TileSetWiring.h"

#include "window/HandlerWiring.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapEditor.h"
#include "tileset/BrushControls.h"
#include "tileset/ColorMode.h"
#include "tileset/PaletteLoading.h"
#include "tileset/PaletteView.h"
#include "tileset/TilePicking.h"
#include "tileset/TileSetLoading.h"
#include "tileset/TileSetScrolling.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

namespace quil {

namespace {

void WireTileSetPicture(EditorWindow& form)
{
    QObject::connect(form.picTileSet, &PictureArea::mouseDown, form.mainWindow(),
                     [&form](int button, int shift, double x, double y) {
                         picTileSet_MouseDown(form, button, shift, x, y);
                         form.Editor->tileSetMouseDown(button, x, y);
                     });
    QObject::connect(form.picTileSet, &PictureArea::mouseMove, form.mainWindow(),
                     [&form](int button, int shift, double x, double y) {
                         picTileSet_MouseMove(form, button, shift, x, y);
                         form.Editor->tileSetMouseMove(button, x, y);
                     });
    QObject::connect(form.picTileSet, &PictureArea::mouseUp, form.mainWindow(),
                     [&form](int button, int, double x, double y) { form.Editor->tileSetMouseUp(button, x, y); });
}

}  // namespace

void WireTileSetHandlers(EditorWindow& form)
{
    WireTileSetPicture(form);
    QObject::connect(form.HTSScroll, &ScrollBar::changed, form.mainWindow(), [&form] { HTSScroll_Change(form); });
    QObject::connect(form.VTSScroll, &ScrollBar::changed, form.mainWindow(), [&form] { VTSScroll_Change(form); });
    Run(form, form.chkFlipH, &QCheckBox::toggled, chkFlipH_Click);
    Run(form, form.chkFlipV, &QCheckBox::toggled, chkFlipV_Click);
    Run(form, form.cmbPal, &QComboBox::currentIndexChanged, cmbPal_Click);
    Run(form, form.mnuOpenTileSet, &QAction::triggered, mnuOpenTileSet_Click);
    Run(form, form.mnuOpenPalette, &QAction::triggered, mnuOpenPalette_Click);
    Run(form, form.mnuPaletteColours, &QAction::triggered, mnuPaletteColours_Click);
    // The check mark items put their mark back before these run (see EditorWindow).
    Run(form, form.mnu4BPP, &QAction::triggered, mnu4BPP_Click);
    Run(form, form.mnu8BPP, &QAction::triggered, mnu8BPP_Click);
    Run(form, form.mnu8BPPText, &QAction::triggered, mnu8BPPText_Click);
}

}  // namespace quil
