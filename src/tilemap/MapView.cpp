/*
 * Brings the map picture in step with an edit at the least cost the change allows. ShowMapChange
 * goes by the kind of change: nothing to do, a rectangle of cells, or the whole map through
 * DrawTileMap. A rectangle is drawn in palette or tile set colours, whichever the window shows,
 * and then refreshed.
 */
#include "tilemap/MapView.h"

#include "window/EditorWindow.h"
#include "map/ColourMode.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "raster/CellCopy.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColoursShown.h"

#include <QPainter>

namespace quil {

namespace {

void DrawCellsInTileSetColours(EditorWindow& form, const CellRect& cells)
{
    const PixelRows map = WritableRows(form.picTileMap->image());
    const ConstPixelRows tileSet = ReadableRows(form.picTileSet->image());
    const ColourMode mode = form.Map().mode();
    const int tileCount = TileCount(form);
    for (int y = cells.y; y < cells.bottom(); ++y) {
        for (int x = cells.x; x < cells.right(); ++x) {
            // A cell without an entry keeps the pixels it has.
            if (!form.Map().hasEntry({x, y}))
                continue;
            const std::uint16_t entry = form.Map().entryAt({x, y});
            const int tile = TileOf(entry, mode);
            // An entry can name a tile past the end of the set, such as tile 300 of 256. Its cell
            // gets the background colour, since there are no pixels to copy.
            if (tile >= tileCount) {
                QPainter(&form.picTileMap->image())
                    .fillRect(x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels,
                              form.picTileSet->backgroundColor());
                continue;
            }
            const TileBlock block = TileBlockOf(form, tile);
            const bool flips = HasFlipBits(mode);
            CellCopy(map, x * kCellPixels, y * kCellPixels, tileSet, block.x, block.y,
                     flips && (entry & kHorizontalFlipBit), flips && (entry & kVerticalFlipBit));
        }
    }
}

void ShowCells(EditorWindow& form, const CellRect& cells)
{
    if (ShowsPaletteColours(form))
        DrawCellsInPaletteColours(form, cells);
    else
        DrawCellsInTileSetColours(form, cells);
    // Neither way of drawing refreshes the view, so it is done here for both, and for these cells
    // alone.
    form.picTileMap->refreshArea(QRect(cells.x * kCellPixels, cells.y * kCellPixels, cells.width * kCellPixels,
                                       cells.height * kCellPixels));
}

}  // namespace

void ShowMapChange(EditorWindow& form, const MapChange& change)
{
    switch (change.kind) {
    case MapChange::Kind::None:
        return;
    case MapChange::Kind::Cells:
        ShowCells(form, change.cells);
        return;
    case MapChange::Kind::All:
    // A new size gives the picture other measurements, so no rectangle of cells would be enough.
    case MapChange::Kind::Size:
        DrawTileMap(form, EntryBytesOf(form.Mode()) == 2);
        return;
    }
}

}  // namespace quil
