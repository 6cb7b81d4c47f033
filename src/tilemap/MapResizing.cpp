/*
 * Changes the map's size through one function, which resizes the document and redraws when that
 * altered it. The four button handlers change one side by a cell, pass the other on as it is, and
 * stop at the limits.
 */
#include "tilemap/MapResizing.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/MapFileFormat.h"

namespace quil {

void ResizeTileMap(EditorWindow& form, int width, int height, bool twoByteEntries)
{
    if (form.Map().resize(width, height).changed())
        DrawTileMap(form, twoByteEntries);
}

void cmdWMore_Click(EditorWindow& form)
{
    // Tested with >= so that a map already wider than 64 cells is not widened further; 63 still
    // goes to 64.
    if (MapWidthCells(form) >= kLargestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form) + 1, MapHeightCells(form), EntryBytesOf(form.Mode()) == 2);
}

void cmdWLess_Click(EditorWindow& form)
{
    // A width of 9 goes to 8, and 8 stays.
    if (MapWidthCells(form) <= kSmallestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form) - 1, MapHeightCells(form), EntryBytesOf(form.Mode()) == 2);
}

void cmdHMore_Click(EditorWindow& form)
{
    if (MapHeightCells(form) >= kLargestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form), MapHeightCells(form) + 1, EntryBytesOf(form.Mode()) == 2);
}

void cmdHLess_Click(EditorWindow& form)
{
    if (MapHeightCells(form) <= kSmallestMapCells)
        return;
    ResizeTileMap(form, MapWidthCells(form), MapHeightCells(form) - 1, EntryBytesOf(form.Mode()) == 2);
}

}  // namespace quil
