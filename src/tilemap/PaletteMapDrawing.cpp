#include "tilemap/PaletteMapDrawing.h"

#include "app/frmMain.h"
#include "palette/MapColouring.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapGeometry.h"
#include "tileset/PaletteColours.h"

#include <array>

namespace quil {

MapShape MapShapeOf(const frmMain& form)
{
    return {MapWidthCells(form), MapHeightCells(form), form.Is4BPP()};
}

void DrawMapInPaletteColours(frmMain& form)
{
    const MapShape shape = MapShapeOf(form);
    const std::vector<std::uint8_t>& bytes = form.State.TileMapBytes;
    const std::uint16_t used = UsedBanks(bytes, shape);
    std::array<ConstPixelRows, kBankColours> banks{};
    for (int bank = 0; bank < kBankColours; ++bank) {
        if (used & (1u << bank))
            banks[static_cast<std::size_t>(bank)] = ReadableRows(form.Palette->bankStrip(bank, shape.fourBpp));
    }
    DrawMapInBankColours(banks, bytes, shape, form.Palette->palette()[0], WritableRows(form.picTileMap->image()));
    form.picTileMap->refresh();
}

void DrawMapInTileSetColours(frmMain& form)
{
    const QImage& tileSet = form.Palette->ownPicture();
    quil::DrawMapInTileSetColours(ReadableRows(tileSet), form.State.TileMapBytes, MapShapeOf(form),
                                  form.picTileSet->backgroundColor().rgb(), WritableRows(form.picTileMap->image()));
    form.picTileMap->refresh();
}

}  // namespace quil
