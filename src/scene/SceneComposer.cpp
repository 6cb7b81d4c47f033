#include "scene/SceneComposer.h"

#include <algorithm>
#include <cstring>

namespace quil {

namespace {

// The console's text backgrounds are 256 or 512 pixels each way. A map
// larger than any of them wraps around its own size.
int WrapSpan(int mapPixels)
{
    for (const int span : {256, 512})
        if (mapPixels <= span)
            return span;
    return mapPixels;
}

int PositiveModulo(int value, int divisor)
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// The shown layers, the one in front first: lowest priority number, then
// lowest BG number. The scene keeps them in BG order, so each goes after
// those of its priority or a lower one.
std::size_t FrontToBack(const Scene& scene, std::array<const Layer*, kMostLayers>& layers)
{
    std::size_t shown = 0;
    for (int i = 0; i < scene.layerCount(); ++i) {
        const Layer& layer = scene.layer(i);
        if (!layer.properties.visible)
            continue;
        std::size_t place = shown++;
        for (; place > 0 && layers[place - 1]->properties.priority > layer.properties.priority; --place)
            layers[place] = layers[place - 1];
        layers[place] = &layer;
    }
    return shown;
}

// Colour 0 of bank 0; where no file filled it, the active layer's tile set
// gives it, as the palette window shows it.
std::uint32_t Backdrop(const Scene& scene)
{
    static const ConsolePalette kNoColours{};
    const TileSet& tiles = *scene.active().tiles;
    const ConsolePalette& own = tiles.hasIndices() ? tiles.indices().colourTable : kNoColours;
    return scene.palette().backdrop(own) | kOpaqueAlpha;
}

// Where the cells of one way (columns or rows) of a layer lie under the
// area's blocks of 8 pixels: block k starts `offset` pixels into cell
// cell(k) and, unless offset is 0, ends in cell(k + 1). A cell at or beyond
// the map's has no entry.
struct CellLine {
    int offset = 0;
    int first = 0;  // under block 0
    int span = 1;   // cells, where the layer wraps

    int cell(int k) const
    {
        const int cell = first + k;
        if (cell < span)
            return cell;
        return cell < 2 * span ? cell - span : cell % span;
    }
};

CellLine PlaceCells(int areaStart, int scroll, int mapCells)
{
    const int span = WrapSpan(mapCells * kTileSide);
    const int start = PositiveModulo(areaStart + scroll, span);
    return {start % kTileSide, start / kTileSide, span / kTileSide};
}

// One shown layer of a composition.
struct Placed {
    const MapDocument* map = nullptr;
    // Its entries, read in place: one per cell of each row, as far as the
    // bytes reach.
    const std::uint8_t* bytes = nullptr;
    std::size_t entryCount = 0;
    bool twoBytes = true;
    LayerTiles* tiles = nullptr;
    CellLine columns;
    CellLine rows;
};

// The block of the picture a cell of the area covers.
struct Block {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

void DrawWhole(const Block& block, const std::uint32_t* colours, int flipXor)
{
    const bool flipped = (flipXor & kHorizontalFlipXor) != 0;
    for (int r = 0; r < block.height; ++r) {
        const std::uint32_t* from = colours + ((r * kTileSide) ^ (flipXor & kVerticalFlipXor));
        std::uint32_t* to = block.pixels + r * block.stride;
        if (!flipped) {
            std::memcpy(to, from, static_cast<std::size_t>(block.width) * sizeof(std::uint32_t));
        } else {
            for (int c = 0; c < block.width; ++c)
                to[c] = from[c ^ kHorizontalFlipXor];
        }
    }
}

void DrawPixels(const Block& block, CellMask pixels, const std::uint32_t* colours, int first, int flipXor)
{
    for (; pixels != 0; pixels &= pixels - 1) {
        const int i = __builtin_ctzll(pixels);
        block.pixels[(i >> 3) * block.stride + (i & 7)] = colours[(i - first) ^ flipXor];
    }
}

// Draws a layer's cell whose top-left corner is at column dx, row dy of
// the block (-7 to 7) into its free pixels; gives those it drew.
CellMask DrawCell(const Block& block, LayerTiles& tiles, std::uint16_t entry, int dx, int dy, CellMask free,
                  CellMask part)
{
    LayerTiles::Cell cell;
    if (!tiles.cellOf(entry, cell))
        return 0;
    const CellMask shown = ShiftedMask(cell.opaque, dx, dy) & free;
    if (shown == 0)
        return 0;
    if (dx == 0 && dy == 0 && free == part) {
        // Each pixel written, a transparent one with no colour: it stays free.
        DrawWhole(block, tiles.colours(cell, FlippedMask(part, cell.flipXor)), cell.flipXor);
        return shown;
    }
    const CellMask needed = FlippedMask(ShiftedMask(shown, -dx, -dy), cell.flipXor);
    DrawPixels(block, shown, tiles.colours(cell, needed), dy * kTileSide + dx, cell.flipXor);
    return shown;
}

// The layer's pixels over the block, into those still free; gives those
// still free after it.
CellMask DrawLayer(const Block& block, Placed& layer, int bx, int by, CellMask free, CellMask part)
{
    const int rowCells = layer.rows.offset == 0 ? 1 : 2;
    const int columnCells = layer.columns.offset == 0 ? 1 : 2;
    for (int j = 0; j < rowCells; ++j) {
        const int cy = layer.rows.cell(by + j);
        if (cy >= layer.map->height())
            continue;
        const int dy = j == 0 ? -layer.rows.offset : kTileSide - layer.rows.offset;
        const std::size_t rowStart = static_cast<std::size_t>(cy) * static_cast<std::size_t>(layer.map->width());
        for (int i = 0; i < columnCells; ++i) {
            const int cx = layer.columns.cell(bx + i);
            const std::size_t k = rowStart + static_cast<std::size_t>(cx);
            // Cells of the wrapped area beyond the map have no entry either.
            if (cx >= layer.map->width() || k >= layer.entryCount)
                continue;
            const std::uint16_t entry =
                layer.twoBytes ? static_cast<std::uint16_t>(layer.bytes[2 * k] | layer.bytes[2 * k + 1] << 8)
                               : layer.bytes[k];
            const int dx = i == 0 ? -layer.columns.offset : kTileSide - layer.columns.offset;
            free &= ~DrawCell(block, *layer.tiles, entry, dx, dy, free, part);
            if (free == 0)
                return 0;
        }
    }
    return free;
}

void DrawBackdrop(const Block& block, CellMask free, CellMask part, std::uint32_t backdrop)
{
    if (free == part) {
        for (int r = 0; r < block.height; ++r)
            std::fill_n(block.pixels + r * block.stride, block.width, backdrop);
        return;
    }
    for (; free != 0; free &= free - 1) {
        const int i = __builtin_ctzll(free);
        block.pixels[(i >> 3) * block.stride + (i & 7)] = backdrop;
    }
}

}  // namespace

void SceneComposer::compose(const Scene& scene, const ScreenRect& area, PixelRows out)
{
    if (area.width <= 0 || area.height <= 0 || out.width < area.width || out.height < area.height)
        return;
    const int blocksWide = (area.width + kTileSide - 1) / kTileSide;
    const int blocksHigh = (area.height + kTileSide - 1) / kTileSide;
    std::array<const Layer*, kMostLayers> order{};
    const std::size_t shown = FrontToBack(scene, order);
    std::array<Placed, kMostLayers> layers;
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const Layer& layer = *order[i];
        Placed& placed = layers[drawn];
        placed.map = &layer.map;
        placed.bytes = layer.map.bytes().data();
        placed.twoBytes = layer.map.entryBytes() == 2;
        placed.entryCount = layer.map.bytes().size() / layer.map.entryBytes();
        placed.tiles = &tiles_[static_cast<std::size_t>(layer.bg)];
        placed.tiles->prepare(layer, scene.palette(), remembers_);
        if (layer.map.width() <= 0 || layer.map.height() <= 0)
            continue;
        placed.columns = PlaceCells(area.x, layer.properties.scrollX, layer.map.width());
        placed.rows = PlaceCells(area.y, layer.properties.scrollY, layer.map.height());
        ++drawn;
    }

    const std::uint32_t backdrop = Backdrop(scene);
    for (int by = 0; by < blocksHigh; ++by) {
        Block block{nullptr, out.stride, kTileSide, std::min(kTileSide, area.height - by * kTileSide)};
        for (int bx = 0; bx < blocksWide; ++bx) {
            block.pixels = out.pixels + by * kTileSide * out.stride + bx * kTileSide;
            block.width = std::min(kTileSide, area.width - bx * kTileSide);
            const CellMask part = CellPart(block.width, block.height);
            CellMask free = part;
            for (std::size_t i = 0; i < drawn && free != 0; ++i)
                free = DrawLayer(block, layers[i], bx, by, free, part);
            if (free != 0)
                DrawBackdrop(block, free, part, backdrop);
        }
    }
}

}  // namespace quil
