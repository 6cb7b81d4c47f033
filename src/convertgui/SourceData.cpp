#include "convertgui/SourceData.h"

#include "window/EditorWindow.h"
#include "tileset/ImportModes.h"
#include "cli/DataFile.h"
#include "convert/Bgr555.h"
#include "convert/ConsoleTileData.h"
#include "convert/PaletteOutput.h"
#include "palette/MapColouring.h"
#include "tilemap/MapFileOrder.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColours.h"

#include <algorithm>
#include <bit>

namespace quil {

namespace {

TileMode ModeOf(const EditorWindow& form)
{
    return TileModeOf(form.Mode());
}

int ColourCount(const EditorWindow& form, const IndexedImage& tileSet)
{
    if (form.Is4BPP()) {
        const std::uint16_t banks = UsedBanks(form.Map().bytes(), MapShapeOf(form));
        return kBankColours * std::max(1, 16 - std::countl_zero(banks));
    }
    const auto highest = std::max_element(tileSet.indices.begin(), tileSet.indices.end());
    return highest == tileSet.indices.end() ? 1 : *highest + 1;
}

std::vector<std::uint8_t> PaletteBytes(const EditorWindow& form, const IndexedImage& tileSet)
{
    std::vector<std::uint16_t> colours;
    for (int slot = 0; slot < ColourCount(form, tileSet); ++slot)
        colours.push_back(Bgr555FromRgb(form.Palette->palette()[slot]));
    return RawBytesOfColours(colours);
}

}  // namespace

SourceData SourceDataOf(EditorWindow& form, const std::string& name, CompressionKind compression)
{
    const IndexedImage& tileSet = form.Palette->tileSet();
    const TileSheet sheet{tileSet.width, tileSet.height, tileSet.indices};
    SourceData data;
    data.name = name;
    data.map = CompressedAs(MapBytesInFileOrder(form), compression);
    data.tiles = CompressedAs(ConsoleTileData(sheet, ModeOf(form), sheet.tileCount()), compression);
    data.palette = PaletteBytes(form, tileSet);
    return data;
}

}  // namespace quil
