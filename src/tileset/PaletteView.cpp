#include "tileset/PaletteView.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/ComposedMap.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteSwatches.h"
#include "tileset/TilePicking.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace quil {

namespace {

const QString UsableTip = QStringLiteral("Shows every cell in the colours of its palette, as the console does");
const QString UnusableTip =
    QStringLiteral("Needs an indexed tile set: a PNG, BMP or GIF image with a colour table");

bool HasTileSet(const EditorWindow& form)
{
    return !form.State.TileSetPath.isEmpty();
}

int BrushBank(const EditorWindow& form)
{
    return std::max(0, form.cmbPal->currentIndex());
}

void UpdateMenuItems(EditorWindow& form)
{
    const bool usable = HasTileSet(form) && form.Palette->isIndexed();
    form.mnuPaletteColours->setEnabled(usable);
    form.mnuPaletteColours->setToolTip(usable ? UsableTip : UnusableTip);
    form.mnuExportMap->setEnabled(HasTileSet(form));
    form.UpdateConvertCommands();
}

// The tile the label names ("No. " and three hexadecimal digits).
int LabelTile(const EditorWindow& form)
{
    return form.lblTileNr->text().right(3).toInt(nullptr, 16);
}

// The brush preview copied again from `tileSet` and mirrored as the flip
// boxes say, which is how the preview always stands. A label naming a tile
// the set lacks leaves the preview as it is.
void RedrawPreview(EditorWindow& form, const QImage& tileSet)
{
    const int tile = LabelTile(form);
    if (tile >= TileCount(form)) return;
    const TileBlock block = TileBlockOf(form, tile);
    CellCopy(WritableRows(form.picSelected->image()), 0, 0, ReadableRows(tileSet), block.x, block.y,
             form.chkFlipH->isChecked(), form.chkFlipV->isChecked());
    form.picSelected->refresh();
    picSelected_Click(form);
}

void ShowBrushBank(EditorWindow& form)
{
    form.picTileSet->setPicture(form.Palette->bankPicture(BrushBank(form), form.Is4BPP()));
    RedrawPreview(form, form.picTileSet->image());
}

void ShowInPaletteColours(EditorWindow& form, std::uint16_t changedBanks = kEveryBank)
{
    ShowBrushBank(form);
    if (form.Palette->isShown())
        DrawMapBanksInPaletteColours(form, changedBanks);
    else
        DrawMapInPaletteColours(form);
    ShowPaletteSwatches(form, form.Palette->palette());
    form.Palette->markShown(true);
}

void ShowInOwnColours(EditorWindow& form)
{
    form.picTileSet->setPicture(form.Palette->ownPicture());
    RedrawPreview(form, form.picTileSet->image());
    DrawMapInTileSetColours(form);
    HidePaletteSwatches(form);
    form.Palette->markShown(false);
}

}  // namespace

void RedrawBrushPreview(EditorWindow& form)
{
    RedrawPreview(form, form.picTileSet->image());
}

void ShowPaletteView(EditorWindow& form)
{
    ShowPaletteChange(form, kEveryBank);
}

void ShowPaletteChange(EditorWindow& form, std::uint16_t changedBanks)
{
    UpdateMenuItems(form);
    form.UpdatePaletteWindow();
    if (ShowsPaletteColours(form)) {
        ShowInPaletteColours(form, changedBanks);
    } else if (form.Palette->isShown() || form.Palette->ownPictureFollowsBanks()) {
        // Raw tiles show the palette even in their own colours.
        ShowInOwnColours(form);
    }
    // The console's colours of every layer come from the palette.
    if (ShowsComposedScene(form)) {
        ComposeMapCells(form, {0, 0, MapWidthCells(form), MapHeightCells(form)});
        form.picTileMap->refresh();
    }
}

void ShowBrushPalette(EditorWindow& form)
{
    if (ShowsPaletteColours(form) && !form.Palette->deferBrushChange()) {
        ShowBrushBank(form);
    }
}

void ForgetTileSetColours(EditorWindow& form)
{
    if (form.Palette->isShown()) {
        HidePaletteSwatches(form);
        form.Palette->markShown(false);
    }
    form.Palette->forgetTileSet();
    UpdateMenuItems(form);
}

void mnuPaletteColours_Click(EditorWindow& form)
{
    form.mnuPaletteColours->setChecked(!form.mnuPaletteColours->isChecked());
    form.RememberCheck(form.mnuPaletteColours);
    ShowPaletteView(form);
}

void LoadPaletteColoursSetting(EditorWindow& form)
{
    form.RestoreCheck(form.mnuPaletteColours);
    UpdateMenuItems(form);
}

}  // namespace quil
