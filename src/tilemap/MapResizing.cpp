#include "tilemap/MapResizing.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/MapFileFormat.h"

namespace quil {

void ResizeTileMap(frmMain& form, int width, int height, bool fourBpp)
{
    if (form.Map.resize(width, height).changed())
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
