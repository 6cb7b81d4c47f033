#include "tileset/TileSetShowing.h"

#include "window/EditorWindow.h"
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

void PutTileSet(EditorWindow& form, const ShownTileSet& tileSet)
{
    ForgetTileSetColours(form);
    if (tileSet.pictureFollowsPalette && tileSet.indices) {
        form.Palette->setRawTiles(*tileSet.indices);
        form.picTileSet->setPicture(form.Palette->ownPicture());
    } else {
        form.picTileSet->setPicture(tileSet.picture);
        form.Palette->setTileSet(tileSet.indices, tileSet.picture);
    }
    form.State.TileSetPath = tileSet.path;
    form.State.TileSetWidth = tileSet.picture.width();
    form.State.TileSetHeight = tileSet.picture.height();
    FitTileSetScrollBars(form);
    picTileSet_MouseDown(form, LeftButton, 0, 0, 0);
    ShowPaletteView(form);
}

}  // namespace quil
