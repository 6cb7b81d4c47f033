/*
 * Lets tile set code work on the editor window through a host object instead of the window's own
 * type. Nearly every method forwards straight to the window or to a free function that takes it,
 * and the host keeps no state beyond that reference, so each answer reflects the window at the
 * time of the call. Only the composed map's redraw decides something here.
 */
#include "app/TileSetHostOfMain.h"

#include "platform/PictureArea.h"
#include "tilemap/ComposedMap.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/MapSaving.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/EditorWindow.h"
#include "window/PaletteColoursShown.h"

namespace quil {

// The main window is the QObject parent and so deletes the host with itself; callers need not free
// it.
TileSetHostOfMain::TileSetHostOfMain(EditorWindow& form) : QObject(form.mainWindow()), form_(form)
{
    setObjectName(QStringLiteral("TileSetHost"));
}

QMainWindow* TileSetHostOfMain::mainWindow() { return form_.mainWindow(); }

// Model, controls and items are all the same form_, returned by reference as different types, so
// changes made through them reach the window directly.
EditorModel& TileSetHostOfMain::model() { return form_; }

WindowControls& TileSetHostOfMain::controls() { return form_; }

MenuItems& TileSetHostOfMain::items() { return form_; }

FileFolders& TileSetHostOfMain::folders() { return form_.Folders(); }

ColourMode TileSetHostOfMain::mode() const { return form_.Mode(); }

void TileSetHostOfMain::rememberCheck(QAction* item) { form_.RememberCheck(item); }

void TileSetHostOfMain::restoreCheck(QAction* item) { form_.RestoreCheck(item); }

void TileSetHostOfMain::setEditorEnabled(bool enabled) { form_.SetEditorEnabled(enabled); }

void TileSetHostOfMain::setBrushModeControls(ColourMode mode) { form_.SetBrushModeControls(mode); }

void TileSetHostOfMain::updateToolCommands() { form_.UpdateToolCommands(); }

void TileSetHostOfMain::updateConvertCommands() { form_.UpdateConvertCommands(); }

bool TileSetHostOfMain::mayLetTileSetGo(const QString& reason) { return form_.MayLetTileSetGo(reason); }

void TileSetHostOfMain::loadPalette(const PaletteBanks& banks) { form_.LoadPalette(banks); }

void TileSetHostOfMain::updatePaletteWindow() { form_.UpdatePaletteWindow(); }

bool TileSetHostOfMain::saveMapNow() { return SaveMapNow(form_); }

void TileSetHostOfMain::fitMapPicture() { FitMapPicture(form_); }

bool TileSetHostOfMain::showsPaletteColours() const { return ShowsPaletteColours(form_); }

void TileSetHostOfMain::drawMapInPaletteColours() { DrawMapInPaletteColours(form_); }

void TileSetHostOfMain::drawMapBanksInPaletteColours(std::uint16_t banks) { DrawMapBanksInPaletteColours(form_, banks); }

void TileSetHostOfMain::drawMapInTileSetColours() { DrawMapInTileSetColours(form_); }

// Does nothing unless a composed scene is shown. Otherwise it composes the whole map, from cell
// 0,0 over its full width and height in cells, before refreshing the picture so that the new cells
// are what gets shown.
void TileSetHostOfMain::showComposedMap()
{
    if (ShowsComposedScene(form_)) {
        ComposeMapCells(form_, {0, 0, MapWidthCells(form_), MapHeightCells(form_)});
        form_.picTileMap->refresh();
    }
}

}  // namespace quil
