/*
 * Switches the window between palette colours and the tile set's own colours, and keeps its
 * pictures in step. ShowPaletteChange is the centre: it updates the menu items and the palette
 * window, picks one of the two displays and finally refreshes the composed map. Both displays
 * replace the tile set picture first, since the brush preview is copied from it and the
 * enlargement from the preview. The palette object's shown mark records which display stands, and
 * so decides how much must be redrawn or undone.
 */
#include "tileset/PaletteView.h"

#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteSwatches.h"
#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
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

bool HasTileSet(TileSetHost& host)
{
    return !host.model().State.TileSetPath.isEmpty();
}

int BrushBank(TileSetHost& host)
{
    // An empty selection gives index -1, which counts as bank 0.
    return std::max(0, host.controls().cmbPal->currentIndex());
}

void UpdateMenuItems(TileSetHost& host)
{
    // Palette colours need indices to colour, while exporting the map needs just a loaded tile
    // set.
    const bool usable = HasTileSet(host) && host.model().Palette->isIndexed();
    host.items().mnuPaletteColours->setEnabled(usable);
    host.items().mnuPaletteColours->setToolTip(usable ? UsableTip : UnusableTip);
    host.items().mnuExportMap->setEnabled(HasTileSet(host));
    host.updateConvertCommands();
}

// The tile the label names ("No. " and three hexadecimal digits).
int LabelTile(TileSetHost& host)
{
    // A label ending in "0FF" gives tile 255. Text that is no hexadecimal number makes toInt
    // return 0, so it counts as tile 0.
    return host.controls().lblTileNr->text().right(3).toInt(nullptr, 16);
}

// The brush preview copied again from `tileSet` and mirrored as the flip
// boxes say, which is how the preview always stands. A label naming a tile
// the set lacks leaves the preview as it is.
void RedrawPreview(TileSetHost& host, const QImage& tileSet)
{
    const int tile = LabelTile(host);
    if (tile >= TileCount(host.controls())) return;
    const TileBlock block = TileBlockOf(host.controls(), tile);
    // Copies and mirrors in one step from the tile set, so the result does not depend on how the
    // old preview was flipped.
    CellCopy(WritableRows(host.controls().picSelected->image()), 0, 0, ReadableRows(tileSet), block.x, block.y,
             host.controls().chkFlipH->isChecked(), host.controls().chkFlipV->isChecked());
    host.controls().picSelected->refresh();
    picSelected_Click(host.controls());
}

void ShowBrushBank(TileSetHost& host)
{
    host.controls().picTileSet->setPicture(host.model().Palette->bankPicture(BrushBank(host), (host.mode() == ColourMode::FourBpp)));
    RedrawPreview(host, host.controls().picTileSet->image());
}

void ShowInPaletteColours(TileSetHost& host, std::uint16_t changedBanks = kEveryBank)
{
    ShowBrushBank(host);
    // A partial redraw is right only when the other cells already stand in palette colours. On the
    // first showing they still have the tile set's colours, so the whole map is drawn whatever
    // changedBanks says.
    if (host.model().Palette->isShown())
        host.drawMapBanksInPaletteColours(changedBanks);
    else
        host.drawMapInPaletteColours();
    ShowPaletteSwatches(host.controls(), host.model().Palette->palette());
    // Marked last, because the choice above reads the mark as it stood before this call.
    host.model().Palette->markShown(true);
}

void ShowInOwnColours(TileSetHost& host)
{
    host.controls().picTileSet->setPicture(host.model().Palette->ownPicture());
    RedrawPreview(host, host.controls().picTileSet->image());
    host.drawMapInTileSetColours();
    HidePaletteSwatches(host.controls());
    host.model().Palette->markShown(false);
}

}  // namespace

void RedrawBrushPreview(TileSetHost& host)
{
    RedrawPreview(host, host.controls().picTileSet->image());
}

void ShowPaletteView(TileSetHost& host)
{
    ShowPaletteChange(host, kEveryBank);
}

void ShowPaletteChange(TileSetHost& host, std::uint16_t changedBanks)
{
    UpdateMenuItems(host);
    host.updatePaletteWindow();
    // When neither branch applies, the pictures already show the tile set's own colours and do not
    // depend on the banks.
    if (host.showsPaletteColours()) {
        ShowInPaletteColours(host, changedBanks);
    } else if (host.model().Palette->isShown() || host.model().Palette->ownPictureFollowsBanks()) {
        // Raw tiles show the palette even in their own colours.
        ShowInOwnColours(host);
    }
    // The console's colours of every layer come from the palette.
    host.showComposedMap();
}

void ShowBrushPalette(TileSetHost& host)
{
    // In the tile set's own colours the brush's palette makes no difference to these pictures.
    if (host.showsPaletteColours()) {
        ShowBrushBank(host);
    }
}

void ForgetTileSetColours(TileSetHost& host)
{
    // The swatches are taken down here because clearing the mark may keep a later
    // ShowPaletteChange from doing it.
    if (host.model().Palette->isShown()) {
        HidePaletteSwatches(host.controls());
        host.model().Palette->markShown(false);
    }
    // Must precede UpdateMenuItems, which asks the palette whether the tile set is indexed.
    host.model().Palette->forgetTileSet();
    UpdateMenuItems(host);
}

void mnuPaletteColours_Click(TileSetHost& host)
{
    // The mark moves first, so that the remembered setting and the redrawn view both use the new
    // state.
    host.items().mnuPaletteColours->setChecked(!host.items().mnuPaletteColours->isChecked());
    host.rememberCheck(host.items().mnuPaletteColours);
    ShowPaletteView(host);
}

void LoadPaletteColoursSetting(TileSetHost& host)
{
    host.restoreCheck(host.items().mnuPaletteColours);
    // Sets the items' state without drawing; the pictures follow at the next ShowPaletteView.
    UpdateMenuItems(host);
}

}  // namespace quil
