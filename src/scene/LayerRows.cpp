/*
 * Draws one layer into a screen row, leaving alone the pixels a layer in front has filled. fill
 * turns the screen position into a wrapped map position and walks the row in runs that stay within
 * one cell; cellOf decodes each map entry, and fillIndexed or fillTrueColour copies its run. A
 * pixel of 0 means still free, so layers must be filled front to back into a row that starts as
 * zeros.
 */
#include "scene/LayerRows.h"

#include <algorithm>

namespace quil {

namespace {

// Also marks a free pixel of the row, so colours are stored with kOpaque: black becomes 0xff000000
// and no longer reads as free.
constexpr std::uint32_t kTransparent = 0;
constexpr std::uint32_t kOpaque = 0xff000000u;

// The console's text backgrounds are 256 or 512 pixels each way. A map
// larger than any of them wraps around its own size.
int WrapSpan(int mapPixels)
{
    // A 240 pixel map wraps at 256 and shows nothing in the last 16; a 320 pixel one wraps at 512.
    for (const int span : {256, 512})
        if (mapPixels <= span)
            return span;
    return mapPixels;
}

int PositiveModulo(int value, int divisor)
{
    // The rest takes the sign of the dividend: -3 with a span of 256 gives -3, which becomes 253.
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

LayerRows::LayerRows(const Layer& layer, const PaletteBanks& palette)
    : layer_(layer), palette_(palette), tiles_(*layer.tiles), fourBpp_(HasPaletteBits(layer.mode())),
      mapWidth_(layer.map.width() * kTileSide), mapHeight_(layer.map.height() * kTileSide),
      spanWidth_(WrapSpan(mapWidth_)), spanHeight_(WrapSpan(mapHeight_))
{
    // Sizes come from the sheet the pixels are read from. One smaller than a tile gives tileCount_
    // 0, and fill then returns before anything divides by tilesWide_.
    const int width = tiles_.hasIndices() ? tiles_.indices().width : tiles_.width();
    const int height = tiles_.hasIndices() ? tiles_.indices().height : tiles_.height();
    tilesWide_ = width / kTileSide;
    tileCount_ = tilesWide_ * (height / kTileSide);
}

LayerRows::Cell LayerRows::cellOf(std::uint16_t entry) const
{
    const ColourMode mode = layer_.mode();
    return {TileOf(entry, mode), fourBpp_ ? entry >> 12 : 0,
            HasFlipBits(mode) && (entry & kHorizontalFlipBit) != 0, HasFlipBits(mode) && (entry & kVerticalFlipBit) != 0};
}

// As PaletteBanks::indexColours shows a cell of the bank, with its
// transparent indices marked: in 4BPP index 0 of the bank, in 8BPP index 0.
const std::uint32_t* LayerRows::table(int bank)
{
    // A table is not made again once marked in made_, so later changes to the palette would not
    // show through this object.
    auto& colours = tables_[static_cast<std::size_t>(bank)];
    if (made_[static_cast<std::size_t>(bank)])
        return colours.data();
    const ConsolePalette& own = tiles_.indices().colourTable;
    for (int index = 0; index < kPaletteColours; ++index) {
        const int inBank = index % kBankColours;
        // In 4BPP bank 2, index 53 has inBank 5 and reads slot 37; if the bank follows the tile
        // set, it takes that set's colour 53 instead.
        const int slot = fourBpp_ ? bank * kBankColours + inBank : index;
        const bool followsTileSet = palette_.origin(slot / kBankColours).source == BankSource::TileSet;
        const bool transparent = fourBpp_ ? inBank == 0 : index == 0;
        const std::uint32_t colour = followsTileSet ? own[index] : palette_.colour(slot, own);
        colours[static_cast<std::size_t>(index)] = transparent ? kTransparent : colour | kOpaque;
    }
    made_[static_cast<std::size_t>(bank)] = true;
    return colours.data();
}

int LayerRows::fillIndexed(const Cell& cell, int tileRow, int column, std::uint32_t* out, int count)
{
    const IndexedImage& image = tiles_.indices();
    const std::uint32_t* colours = table(cell.bank);
    const int y = (cell.tile / tilesWide_) * kTileSide + (cell.flipVertical ? kTileSide - 1 - tileRow : tileRow);
    const std::uint8_t* indices =
        image.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
        static_cast<std::size_t>((cell.tile % tilesWide_) * kTileSide);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        // Flipped, column 2 reads column 5. x stays inside the tile because fill ends each run at
        // the cell's edge.
        const int x = cell.flipHorizontal ? kTileSide - 1 - (column + i) : column + i;
        const std::uint32_t colour = colours[indices[x]];
        if (out[i] == kTransparent && colour != kTransparent) {
            out[i] = colour;
            ++written;
        }
    }
    return written;
}

int LayerRows::fillTrueColour(const Cell& cell, int tileRow, int column, std::uint32_t* out, int count) const
{
    const int y = (cell.tile / tilesWide_) * kTileSide + (cell.flipVertical ? kTileSide - 1 - tileRow : tileRow);
    const int left = (cell.tile % tilesWide_) * kTileSide;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const int x = cell.flipHorizontal ? kTileSide - 1 - (column + i) : column + i;
        if (out[i] == kTransparent) {
            out[i] = tiles_.pixel(left + x, y) | kOpaque;
            ++written;
        }
    }
    return written;
}

int LayerRows::fill(int screenX, int screenY, std::span<std::uint32_t> row)
{
    const int mapY = PositiveModulo(screenY + layer_.properties.scrollY, spanHeight_);
    if (mapY >= mapHeight_ || tileCount_ == 0)
        return 0;
    const int cellY = mapY / kTileSide;
    const int tileRow = mapY % kTileSide;
    const int width = static_cast<int>(row.size());
    int written = 0;
    int mapX = PositiveModulo(screenX + layer_.properties.scrollX, spanWidth_);
    for (int x = 0; x < width;) {
        const int column = mapX % kTileSide;
        const int count = std::min(kTileSide - column, width - x);
        const CellPoint at{mapX / kTileSide, cellY};
        // Cells of the wrapped area beyond the map have no entry either.
        if (layer_.map.hasEntry(at)) {
            const Cell cell = cellOf(layer_.map.entryAt(at));
            // An entry naming a tile past the set draws nothing, so its pixels stay free for the
            // layers behind.
            if (cell.tile < tileCount_)
                written += tiles_.hasIndices() ? fillIndexed(cell, tileRow, column, row.data() + x, count)
                                               : fillTrueColour(cell, tileRow, column, row.data() + x, count);
        }
        x += count;
        mapX += count;
        // One subtraction is enough: the span is a whole number of cells, so no run passes its
        // end.
        if (mapX >= spanWidth_)
            mapX -= spanWidth_;
    }
    return written;
}

}  // namespace quil
