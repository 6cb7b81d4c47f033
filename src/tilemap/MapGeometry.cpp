#include "tilemap/MapGeometry.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"

namespace quil {

int MapWidthCells(const frmMain& form)
{
    return form.picTileMap->width() / kCellPixels;
}

int MapHeightCells(const frmMain& form)
{
    return form.picTileMap->height() / kCellPixels;
}

int TilesPerRow(const frmMain& form)
{
    return form.picTileSet->width() / kCellPixels;
}

int TileCount(const frmMain& form)
{
    return form.picTileSet->width() * form.picTileSet->height() / (kCellPixels * kCellPixels);
}

TileBlock TileBlockOf(const frmMain& form, int tile)
{
    const int perRow = TilesPerRow(form);
    if (perRow <= 0)
        return {0, form.picTileSet->height()};
    return {(tile % perRow) * kCellPixels, (tile / perRow) * kCellPixels};
}

}  // namespace quil
