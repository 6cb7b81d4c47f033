#include "tilemap/PaletteMapDrawing.h"

#include "app/frmMain.h"
#include "palette/MapColouring.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapGeometry.h"
#include "tileset/PaletteColours.h"

namespace quil {

namespace {

MapShape ShapeOf(const frmMain& form)
{
    return {MapWidthCells(form), MapHeightCells(form), form.Is4BPP()};
}

}  // namespace

void DrawMapInPaletteColours(frmMain& form)
{
    const MapShape shape = ShapeOf(form);
    const std::vector<std::uint8_t> paletteSlots = MapPaletteSlots(form.Palette->tileSet(), form.State.TileMapBytes, shape);
    PixelRows map = WritableRows(form.picTileMap->image());
    map.width = shape.widthCells * kCellPixels;
    map.height = shape.heightCells * kCellPixels;
    ColourSlots(paletteSlots, form.Palette->palette(), map);
    form.picTileMap->refresh();
}

void DrawMapInTileSetColours(frmMain& form)
{
    const QImage& tileSet = form.Palette->ownPicture();
    quil::DrawMapInTileSetColours(ReadableRows(tileSet), form.State.TileMapBytes, ShapeOf(form),
                                  form.picTileSet->backgroundColor().rgb(), WritableRows(form.picTileMap->image()));
    form.picTileMap->refresh();
}

}  // namespace quil
