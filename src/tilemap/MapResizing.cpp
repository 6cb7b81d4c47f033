#include "tilemap/MapResizing.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "map/MapBytesResizing.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/MapFileFormat.h"

namespace quil {

void ResizeTileMap(frmMain& form, int width, int height, bool fourBpp)
{
    const int oldWidth = MapWidthCells(form);
    const int oldHeight = MapHeightCells(form);
    if (width == oldWidth && height == oldHeight)
        return;
    ResizeMapBytes(form.State.TileMapBytes, oldWidth, oldHeight, width, height, EntryByteCount(fourBpp));
    form.picTileMap->setPictureSize(width * kCellPixels, height * kCellPixels);
    DrawTileMap(form, fourBpp);
}

void cmdWMore_Click(frmMain& form)
{
    if (MapWidthCells(form) >= kLargestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form) + 1, MapHeightCells(form), form.Is4BPP());
}

void cmdWLess_Click(frmMain& form)
{
    if (MapWidthCells(form) <= kSmallestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form) - 1, MapHeightCells(form), form.Is4BPP());
}

void cmdHMore_Click(frmMain& form)
{
    if (MapHeightCells(form) >= kLargestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form), MapHeightCells(form) + 1, form.Is4BPP());
}

void cmdHLess_Click(frmMain& form)
{
    if (MapHeightCells(form) <= kSmallestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form), MapHeightCells(form) - 1, form.Is4BPP());
}

}  // namespace quil
