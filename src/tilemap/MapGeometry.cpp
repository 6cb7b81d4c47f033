/*
 * Reads the map's size from the document and works out tile counts and positions from the tile set
 * picture's pixel size, anew at each call.
 */
#include "tilemap/MapGeometry.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"

namespace quil {

int MapWidthCells(const EditorWindow& form)
{
    return form.Map().width();
}

int MapHeightCells(const EditorWindow& form)
{
    return form.Map().height();
}

int TilesPerRow(const EditorWindow& form)
{
    return form.picTileSet->pictureWidth() / kCellPixels;
}

int TileCount(const EditorWindow& form)
{
    return form.picTileSet->pictureWidth() * form.picTileSet->pictureHeight() / (kCellPixels * kCellPixels);
}

TileBlock TileBlockOf(const EditorWindow& form, int tile)
{
    const int perRow = TilesPerRow(form);
    if (perRow <= 0)
        return {0, form.picTileSet->pictureHeight()};
    // With 32 tiles a row, tile 35 is column 3 of row 1, so its block starts at (24, 8).
    return {(tile % perRow) * kCellPixels, (tile / perRow) * kCellPixels};
}

}  // namespace quil
