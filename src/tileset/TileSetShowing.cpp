/*
 * Takes the open tile set out of the model as one value and puts such a value back on show,
 * replacing colours, picture, path and size together.
 */
#include "tileset/TileSetShowing.h"

#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
#include "platform/PictureArea.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteView.h"
#include "tileset/TilePicking.h"
#include "tileset/TileSetScrolling.h"

namespace quil {

ShownTileSet CurrentTileSet(const EditorModel& model)
{
    ShownTileSet shown{model.State.TileSetPath, std::nullopt, model.Palette->ownPicture(),
                       model.Palette->ownPictureFollowsBanks()};
    if (model.Palette->isIndexed()) shown.indices = model.Palette->tileSet();
    return shown;
}

void PutTileSet(TileSetHost& host, const ShownTileSet& tileSet)
{
    ForgetTileSetColours(host);
    // Here the picture shown is drawn anew from the indices, so setRawTiles must come before
    // ownPicture, and the stored picture gives only the size.
    if (tileSet.pictureFollowsPalette && tileSet.indices) {
        host.model().Palette->setRawTiles(*tileSet.indices);
        host.controls().picTileSet->setPicture(host.model().Palette->ownPicture());
    } else {
        host.controls().picTileSet->setPicture(tileSet.picture);
        host.model().Palette->setTileSet(tileSet.indices, tileSet.picture);
    }
    host.model().State.TileSetPath = tileSet.path;
    host.model().State.TileSetWidth = tileSet.picture.width();
    host.model().State.TileSetHeight = tileSet.picture.height();
    FitTileSetScrollBars(host.controls());
    // A left press at 0, 0 selects tile 0; it needs the new picture in place.
    picTileSet_MouseDown(host, LeftButton, 0, 0, 0);
    ShowPaletteView(host);
}

}  // namespace quil
