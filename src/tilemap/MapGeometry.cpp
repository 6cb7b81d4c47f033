#include "tilemap/MapGeometry.h"

#include "platform/PictureArea.h"
#include "window/EditorModel.h"
#include "window/WindowControls.h"

namespace quil {

int MapWidthCells(const EditorModel& model)
{
    return model.Map().width();
}

int MapHeightCells(const EditorModel& model)
{
    return model.Map().height();
}

int TilesPerRow(const WindowControls& controls)
{
    return controls.picTileSet->pictureWidth() / kCellPixels;
}

int TileCount(const WindowControls& controls)
{
    return controls.picTileSet->pictureWidth() * controls.picTileSet->pictureHeight() / (kCellPixels * kCellPixels);
}

TileBlock TileBlockOf(const WindowControls& controls, int tile)
{
    const int perRow = TilesPerRow(controls);
    if (perRow <= 0)
        return {0, controls.picTileSet->pictureHeight()};
    return {(tile % perRow) * kCellPixels, (tile / perRow) * kCellPixels};
}

}  // namespace quil
