#include "tileset/ColorMode.h"

#include "app/ToolMenus.h"
#include "tilemap/MapDrawing.h"

#include "app/AppTitle.h"
#include "app/SetEditorEnabled.h"
#include "app/frmMain.h"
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
#include <QMenu>

namespace quil {

namespace {

constexpr int TileSize = 8;
constexpr int MaxTiles8BPP = 256;

const QString ClearQuestion =
    QStringLiteral("Doing this will clear the TileMap, are you sure you want to continue?");
const QString TooBigQuestion = QStringLiteral(
    "The loaded TileSet is to big for 8BPP Mode.\n"
    "The loaded TileSet and TileMap will be cleared, are you sure you want to continue?");

// Asks a Yes/No clear question; true when the answer is Yes.
bool ConfirmClear(frmMain& form, const QString& question)
{
    form.State.LastAnswer =
        MsgBox(&form, question, MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("Warning!"));
    return form.State.LastAnswer == AnswerYes;
}

void PaintTileZeroEverywhere(frmMain& form)
{
    const PixelRows map = WritableRows(form.picTileMap->image());
    const ConstPixelRows tileSet = ReadableRows(form.picTileSet->image());
    for (int y = 0; y < map.height; y += TileSize) {
        for (int x = 0; x < map.width; x += TileSize) {
            CellCopy(map, x, y, tileSet, 0, 0, false, false);
        }
    }
}

bool TooBigFor8BPP(const EditorState& state)
{
    const double tiles =
        static_cast<double>(state.TileSetWidth) * state.TileSetHeight / (TileSize * TileSize);
    return tiles > MaxTiles8BPP;
}

void ResetTileSetScrollBar(ScrollBar& bar)
{
    bar.hide();
    bar.setEnabled(false);
    bar.setValue(0);
}

// Back to no tile set: an empty 128 x 128 picture at the viewport's top left.
void DropTileSet(frmMain& form)
{
    ForgetTileSetColours(form);
    form.State.TileSetPath.clear();
    SetEditorEnabled(form, false);
    form.picTileSet->setEmptyPicture();
    form.picTileSet->setPictureSize(128, 128);
    ResetTileSetScrollBar(*form.HTSScroll);
    ResetTileSetScrollBar(*form.VTSScroll);
}

void SetFourBppControlsEnabled(frmMain& form, bool enabled)
{
    form.cmbPal->setEnabled(enabled);
    form.chkFlipH->setEnabled(enabled);
    form.chkFlipV->setEnabled(enabled);
    form.mnuChangePals->menuAction()->setEnabled(enabled);
}

void DisableFourBppControls(frmMain& form)
{
    form.cmbPal->setEnabled(false);
    form.chkFlipH->setEnabled(false);
    form.chkFlipH->setChecked(false);
    form.chkFlipV->setEnabled(false);
    form.chkFlipV->setChecked(false);
    form.mnuChangePals->menuAction()->setEnabled(false);
}

void EnterMode(frmMain& form, bool fourBpp)
{
    form.State.SkipClearConfirm = true;
    form.mnu4BPP->setChecked(fourBpp);
    form.mnu8BPP->setChecked(!fourBpp);
    ClearTileMap(form, !fourBpp);
    form.History->Restart();
    form.State.BaseCaption = fourBpp ? Caption4BPP : Caption8BPP;
    form.setWindowTitle(form.State.BaseCaption);
    UpdateToolCommands(form);
}

void SwitchTo4BPP(frmMain& form)
{
    if (!form.State.TileSetPath.isEmpty()) {
        if (!ConfirmClear(form, ClearQuestion)) {
            return;
        }
        SetFourBppControlsEnabled(form, true);
    }
    EnterMode(form, true);
}

void SwitchTo8BPP(frmMain& form)
{
    if (!form.State.TileSetPath.isEmpty()) {
        if (TooBigFor8BPP(form.State)) {
            if (!ConfirmClear(form, TooBigQuestion)) {
                return;
            }
            DropTileSet(form);
        } else if (!ConfirmClear(form, ClearQuestion)) {
            return;
        }
        DisableFourBppControls(form);
    }
    EnterMode(form, false);
}

}  // namespace

void ClearTileMap(frmMain& form, bool eightBpp)
{
    if (!form.State.SkipClearConfirm && !ConfirmClear(form, ClearQuestion)) {
        return;
    }
    picTileSet_MouseDown(form, LeftButton, 0, 0, 0);
    form.cmbPal->setCurrentIndex(0);

    form.Map.reset(eightBpp ? ColourMode::EightBpp : ColourMode::FourBpp, form.Map.width(), form.Map.height());
    FitMapPicture(form);
    PaintTileZeroEverywhere(form);

    form.State.SkipClearConfirm = false;
    form.picTileMap->refresh();
    ShowPaletteView(form);
}

void SwitchColorMode(frmMain& form, int mode)
{
    if (mode == 4) {
        SwitchTo4BPP(form);
    } else if (mode == 8) {
        SwitchTo8BPP(form);
    }
}

void mnu4BPP_Click(frmMain& form)
{
    if (!form.mnu4BPP->isChecked()) {
        SwitchColorMode(form, 4);
    }
}

void mnu8BPP_Click(frmMain& form)
{
    if (!form.mnu8BPP->isChecked()) {
        SwitchColorMode(form, 8);
    }
}

}  // namespace quil
