#include "tileset/ColorMode.h"

#include "tilemap/MapDrawing.h"

#include "window/ModeTable.h"
#include "window/EditorWindow.h"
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

const QString ClearQuestion =
    QStringLiteral("Doing this will clear the TileMap, are you sure you want to continue?");

QString TooBigQuestion(ColourMode mode)
{
    return QStringLiteral("The loaded TileSet is to big for %1 Mode.\n"
                          "The loaded TileSet and TileMap will be cleared, are you sure you want to continue?")
        .arg(QLatin1String(ModeRowOf(mode).name));
}

// Asks a Yes/No clear question; true when the answer is Yes.
bool ConfirmClear(EditorWindow& form, const QString& question)
{
    form.State.LastAnswer =
        MsgBox(form.mainWindow(), question, MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("Warning!"));
    return form.State.LastAnswer == AnswerYes;
}

void PaintTileZeroEverywhere(EditorWindow& form)
{
    const PixelRows map = WritableRows(form.picTileMap->image());
    const ConstPixelRows tileSet = ReadableRows(form.picTileSet->image());
    for (int y = 0; y < map.height; y += TileSize) {
        for (int x = 0; x < map.width; x += TileSize) {
            CellCopy(map, x, y, tileSet, 0, 0, false, false);
        }
    }
}

bool TooBigFor(const EditorState& state, ColourMode mode)
{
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
void DropTileSet(EditorWindow& form)
{
    ForgetTileSetColours(form);
    form.State.TileSetPath.clear();
    form.SetEditorEnabled(false);
    form.picTileSet->setEmptyPicture();
    form.picTileSet->setPictureSize(128, 128);
    ResetTileSetScrollBar(*form.HTSScroll);
    ResetTileSetScrollBar(*form.VTSScroll);
}

void EnterMode(EditorWindow& form, ColourMode mode)
{
    form.State.SkipClearConfirm = true;
    form.mnu4BPP->setChecked(mode == ColourMode::FourBpp);
    form.mnu8BPP->setChecked(mode == ColourMode::EightBpp);
    form.mnu8BPPText->setChecked(mode == ColourMode::EightBppText);
    ClearTileMap(form, mode);
    form.History->Restart();
    form.State.BaseCaption = ModeRowOf(mode).caption;
    form.mainWindow()->setWindowTitle(form.State.BaseCaption);
    form.UpdateToolCommands();
}

}  // namespace

void ClearTileMap(EditorWindow& form, ColourMode mode)
{
    if (!form.State.SkipClearConfirm && !ConfirmClear(form, ClearQuestion)) {
        return;
    }
    picTileSet_MouseDown(form, LeftButton, 0, 0, 0);
    form.cmbPal->setCurrentIndex(0);

    form.Map().reset(mode, form.Map().width(), form.Map().height());
    FitMapPicture(form);
    PaintTileZeroEverywhere(form);

    form.State.SkipClearConfirm = false;
    form.picTileMap->refresh();
    ShowPaletteView(form);
}

void ClearTileMap(EditorWindow& form, bool eightBpp)
{
    ClearTileMap(form, eightBpp ? ColourMode::EightBpp : ColourMode::FourBpp);
}

void SwitchColourMode(EditorWindow& form, ColourMode mode)
{
    if (!form.State.TileSetPath.isEmpty()) {
        if (TooBigFor(form.State, mode)) {
            if (!ConfirmClear(form, TooBigQuestion(mode))) {
                return;
            }
            DropTileSet(form);
        } else if (!ConfirmClear(form, ClearQuestion)) {
            return;
        }
        form.SetBrushModeControls(mode);
    }
    EnterMode(form, mode);
}

void SwitchColorMode(EditorWindow& form, int mode)
{
    if (mode == 4) {
        SwitchColourMode(form, ColourMode::FourBpp);
    } else if (mode == 8) {
        SwitchColourMode(form, ColourMode::EightBpp);
    }
}

void ChooseColourMode(EditorWindow& form, ColourMode mode)
{
    if (form.Mode() != mode) {
        SwitchColourMode(form, mode);
    }
}

void mnu4BPP_Click(EditorWindow& form)
{
    ChooseColourMode(form, ColourMode::FourBpp);
}

void mnu8BPP_Click(EditorWindow& form)
{
    ChooseColourMode(form, ColourMode::EightBpp);
}

void mnu8BPPText_Click(EditorWindow& form)
{
    ChooseColourMode(form, ColourMode::EightBppText);
}

}  // namespace quil
