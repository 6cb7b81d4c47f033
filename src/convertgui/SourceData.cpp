/*
 * Gathers the open map, tile set and palette as the byte arrays of a source export. An indexed
 * tile set must be open, since its indices supply the tile data.
 */
#include "convertgui/SourceData.h"

#include "convertgui/ConvertHost.h"
#include "map/MapDocument.h"
#include "convert/ImportModes.h"
#include "cli/DataFile.h"
#include "convert/Bgr555.h"
#include "convert/ConsoleTileData.h"
#include "convert/PaletteOutput.h"
#include "palette/MapColouring.h"
#include "window/PaletteColours.h"

#include <algorithm>
#include <bit>

namespace quil {

namespace {

TileMode ModeOf(ConvertHost& host)
{
    return TileModeOf(host.mode());
}

int ColourCount(ConvertHost& host, const IndexedImage& tileSet)
{
    if ((host.mode() == ColourMode::FourBpp)) {
        const std::uint16_t banks = UsedBanks(host.map().bytes(), host.mapShape());
        // The mask has one bit per bank, so its highest set bit decides: banks 0 and 2 give 16 -
        // 13 = 3 banks, including the unused bank 1. An empty mask still gives one bank.
        return kBankColours * std::max(1, 16 - std::countl_zero(banks));
    }
    const auto highest = std::max_element(tileSet.indices.begin(), tileSet.indices.end());
    // Indices count from 0, so a highest index of 37 needs 38 colours. A tile set without pixels
    // gives one colour.
    return highest == tileSet.indices.end() ? 1 : *highest + 1;
}

std::vector<std::uint8_t> PaletteBytes(ConvertHost& host, const IndexedImage& tileSet)
{
    std::vector<std::uint16_t> colours;
    for (int slot = 0; slot < ColourCount(host, tileSet); ++slot)
        colours.push_back(Bgr555FromRgb(host.palette().palette()[slot]));
    return RawBytesOfColours(colours);
}

}  // namespace

SourceData SourceDataOf(ConvertHost& host, const std::string& name, CompressionKind compression)
{
    const IndexedImage& tileSet = host.palette().tileSet();
    const TileSheet sheet{tileSet.width, tileSet.height, tileSet.indices};
    SourceData data;
    data.name = name;
    data.map = CompressedAs(host.mapBytesInFileOrder(), compression);
    data.tiles = CompressedAs(ConsoleTileData(sheet, ModeOf(host), sheet.tileCount()), compression);
    data.palette = PaletteBytes(host, tileSet);
    return data;
}

}  // namespace quil
