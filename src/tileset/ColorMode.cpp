/*
 * Changes the colour mode and clears the tile map that goes with it. The menu handlers go through
 * ChooseColourMode to SwitchColourMode, which asks the user where needed, drops a tile set that is
 * too large and then calls EnterMode. EnterMode moves the check marks, clears the map through
 * ClearTileMap and sets the window title. The two share State.SkipClearConfirm: EnterMode sets it
 * because the question is settled by then, and ClearTileMap takes it back.
 */
#include "tileset/ColorMode.h"

#include "window/ModeTable.h"
#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapHistory.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tileset/PaletteView.h"
#include "tileset/TilePicking.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>

namespace quil {

namespace {

constexpr int TileSize = 8;

const QString ClearQuestion =
    QStringLiteral("Doing this will clear the TileMap, are you sure you want to continue?");

QString TooBigQuestion(ColourMode mode)
{
    return QStringLiteral("The loaded TileSet is to big for %1 Mode.\n"
                          "The loaded TileSet and TileMap will be cleared, are you sure you want to continue?")
        .arg(QLatin1String(ModeRowOf(mode).name));
}

// Asks a Yes/No clear question; true when the answer is Yes.
bool ConfirmClear(TileSetHost& host, const QString& question)
{
    host.model().State.LastAnswer =
        MsgBox(host.mainWindow(), question, MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("Warning!"));
    return host.model().State.LastAnswer == AnswerYes;
}

// Copies the tile set's top left tile, unflipped, at steps of 8 pixels, so the picture agrees with
// a map of zero entries.
void PaintTileZeroEverywhere(TileSetHost& host)
{
    const PixelRows map = WritableRows(host.controls().picTileMap->image());
    const ConstPixelRows tileSet = ReadableRows(host.controls().picTileSet->image());
    for (int y = 0; y < map.height; y += TileSize) {
        for (int x = 0; x < map.width; x += TileSize) {
            CellCopy(map, x, y, tileSet, 0, 0, false, false);
        }
    }
}

bool TooBigFor(const EditorState& state, ColourMode mode)
{
    // Dividing as double keeps part tiles in the count. A 128 x 128 tile set gives 16384 / 64 =
    // 256 tiles, and a count equal to maxTiles still fits.
    const double tiles =
        static_cast<double>(state.TileSetWidth) * state.TileSetHeight / (TileSize * TileSize);
    return tiles > ModeRowOf(mode).maxTiles;
}

void ResetTileSetScrollBar(ScrollBar& bar)
{
    bar.hide();
    bar.setEnabled(false);
    bar.setValue(0);
}

// Back to no tile set: an empty 128 x 128 picture at the viewport's top left.
void DropTileSet(TileSetHost& host)
{
    // TileSetPath is still set while this updates the menu items; ShowPaletteView at the end of
    // ClearTileMap updates them again once the path is empty.
    ForgetTileSetColours(host);
    host.model().State.TileSetPath.clear();
    host.setEditorEnabled(false);
    host.controls().picTileSet->setEmptyPicture();
    host.controls().picTileSet->setPictureSize(128, 128);
    ResetTileSetScrollBar(*host.controls().HTSScroll);
    ResetTileSetScrollBar(*host.controls().VTSScroll);
}

void EnterMode(TileSetHost& host, ColourMode mode)
{
    // Without this ClearTileMap could ask a second time, and a No there would leave the new mode's
    // check mark over the old map.
    host.model().State.SkipClearConfirm = true;
    host.items().mnu4BPP->setChecked(mode == ColourMode::FourBpp);
    host.items().mnu8BPP->setChecked(mode == ColourMode::EightBpp);
    host.items().mnu8BPPText->setChecked(mode == ColourMode::EightBppText);
    ClearTileMap(host, mode);
    host.model().History->Restart();
    host.model().State.BaseCaption = ModeRowOf(mode).caption;
    host.mainWindow()->setWindowTitle(host.model().State.BaseCaption);
    host.updateToolCommands();
}

}  // namespace

void ClearTileMap(TileSetHost& host, ColourMode mode)
{
    if (!host.model().State.SkipClearConfirm && !ConfirmClear(host, ClearQuestion)) {
        return;
    }
    // Picks tile 0 as a left click on the top left pixel does, so label, outline, preview and
    // enlargement follow by the usual path.
    picTileSet_MouseDown(host, LeftButton, 0, 0, 0);
    host.controls().cmbPal->setCurrentIndex(0);

    host.model().Map().reset(mode, host.model().Map().width(), host.model().Map().height());
    host.fitMapPicture();
    // Comes after fitMapPicture because the loop covers the size the picture has at that moment.
    PaintTileZeroEverywhere(host);

    // One skip serves one clearing: the next call asks again unless its caller sets the flag anew.
    host.model().State.SkipClearConfirm = false;
    host.controls().picTileMap->refresh();
    ShowPaletteView(host);
}

void ClearTileMap(TileSetHost& host, bool eightBpp)
{
    ClearTileMap(host, eightBpp ? ColourMode::EightBpp : ColourMode::FourBpp);
}

void SwitchColourMode(TileSetHost& host, ColourMode mode)
{
    // With no tile set loaded there is no question, yet EnterMode still clears the map.
    if (!host.model().State.TileSetPath.isEmpty()) {
        if (TooBigFor(host.model().State, mode)) {
            if (!ConfirmClear(host, TooBigQuestion(mode))) {
                return;
            }
            DropTileSet(host);
        } else if (!ConfirmClear(host, ClearQuestion)) {
            return;
        }
        host.setBrushModeControls(mode);
    }
    EnterMode(host, mode);
}

void SwitchColorMode(TileSetHost& host, int mode)
{
    if (mode == 4) {
        SwitchColourMode(host, ColourMode::FourBpp);
    } else if (mode == 8) {
        SwitchColourMode(host, ColourMode::EightBpp);
    }
}

// Choosing the mode already in use must stop here, since a switch to it would clear the map.
void ChooseColourMode(TileSetHost& host, ColourMode mode)
{
    if (host.mode() != mode) {
        SwitchColourMode(host, mode);
    }
}

void mnu4BPP_Click(TileSetHost& host)
{
    ChooseColourMode(host, ColourMode::FourBpp);
}

void mnu8BPP_Click(TileSetHost& host)
{
    ChooseColourMode(host, ColourMode::EightBpp);
}

void mnu8BPPText_Click(TileSetHost& host)
{
    ChooseColourMode(host, ColourMode::EightBppText);
}

}  // namespace quil
