#include "scene/LayerRows.h"

#include <algorithm>
#include <cstdlib>

namespace quil {

namespace {

// Neither is a colour: every colour shown is opaque. An 8BPP colour not yet
// made, and one made transparent.
constexpr std::uint32_t kNotYet = 0;
constexpr std::uint32_t kTransparent = 1;
// The colour table of a tile set without indices: never read.
const ConsolePalette kNoColours{};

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

}  // namespace

LayerRows::LayerRows(const Layer& layer, const PaletteBanks& palette)
    : layer_(layer), palette_(palette), tiles_(*layer.tiles),
      own_(tiles_.hasIndices() ? tiles_.indices().colourTable : kNoColours), fourBpp_(HasPaletteBits(layer.mode())),
      mapHeight_(layer.map.height() * kTileSide), spanWidth_(WrapSpan(layer.map.width() * kTileSide)),
      spanHeight_(WrapSpan(mapHeight_))
{
    sourceWidth_ = tiles_.hasIndices() ? tiles_.indices().width : tiles_.width();
    const int height = tiles_.hasIndices() ? tiles_.indices().height : tiles_.height();
    tilesWide_ = sourceWidth_ / kTileSide;
    tileCount_ = std::min(tiles_.tileCount(), tilesWide_ * (height / kTileSide));
    if (!fourBpp_)
        byIndex_.fill(kNotYet);
}

// As PaletteBanks::indexColours shows a 4BPP cell: a bank of the tile set
// in the tile set's colour of the whole index, a bank of its own by the
// index within the bank.
void LayerRows::colourBank(Run& run, int bank)
{
    if (palette_.origin(bank).source == BankSource::TileSet) {
        run.table = own_.colours.data();
        run.mask = 0xff;
        return;
    }
    auto& colours = byBank_[static_cast<std::size_t>(bank)];
    if (!banksMade_[static_cast<std::size_t>(bank)]) {
        for (int i = 0; i < kBankColours; ++i)
            colours[static_cast<std::size_t>(i)] = palette_.colour(bank * kBankColours + i, own_);
        banksMade_[static_cast<std::size_t>(bank)] = true;
    }
    run.table = colours.data();
    run.mask = 0x0f;
}

// In 8BPP the index is the palette slot, whose bank may have its own colours.
std::uint32_t LayerRows::byIndex(int index) const
{
    if (index == 0)
        return kTransparent;
    const bool followsTileSet = palette_.origin(index / kBankColours).source == BankSource::TileSet;
    return (followsTileSet ? own_[index] : palette_.colour(index, own_)) | kOpaqueAlpha;
}

void LayerRows::addRun(Run& run, std::uint16_t entry)
{
    const ColourMode mode = layer_.mode();
    const int tile = TileOf(entry, mode);
    if (tile >= tileCount_)
        return;
    const std::div_t place = std::div(tile, tilesWide_);
    run.tileTop = static_cast<std::size_t>(place.quot) * kTileSide * static_cast<std::size_t>(sourceWidth_) +
                  static_cast<std::size_t>(place.rem) * kTileSide;
    run.flipHorizontal = HasFlipBits(mode) && (entry & kHorizontalFlipBit) != 0;
    run.flipVertical = HasFlipBits(mode) && (entry & kVerticalFlipBit) != 0;
    if (tiles_.hasIndices() && fourBpp_)
        colourBank(run, entry >> 12);
    runs_.push_back(run);
}

void LayerRows::readCells(int screenX, int cellY, int width)
{
    runs_.clear();
    runsCellY_ = cellY;
    int mapX = PositiveModulo(screenX + layer_.properties.scrollX, spanWidth_);
    for (int x = 0; x < width;) {
        Run run;
        run.offset = x;
        run.column = mapX % kTileSide;
        run.count = std::min(kTileSide - run.column, width - x);
        const CellPoint at{mapX / kTileSide, cellY};
        // Cells of the wrapped area beyond the map have no entry either.
        if (layer_.map.hasEntry(at))
            addRun(run, layer_.map.entryAt(at));
        x += run.count;
        mapX += run.count;
        if (mapX >= spanWidth_)
            mapX -= spanWidth_;
    }
}

// Only the free pixels are read, each written whether it shows or not
// (a transparent pixel stays free): no branches on transparency, which
// follows no pattern.
template <bool kEightBpp>
std::uint32_t LayerRows::fillIndexed(const Run& run, int tileRow, std::uint32_t free, std::uint32_t* out)
{
    const std::uint8_t* indices = tiles_.indices().indices.data() + run.tileTop +
                                  static_cast<std::size_t>(run.flipVertical ? kTileSide - 1 - tileRow : tileRow) *
                                      static_cast<std::size_t>(sourceWidth_);
    const int flip = run.flipHorizontal ? kTileSide - 1 : 0;
    // Kept out of memory the pixels are written to.
    const std::uint32_t* const table = run.table;
    const std::uint8_t mask = run.mask;
    const int column = run.column;
    const auto draw = [&](int i) {
        const int index = indices[(column + i) ^ flip];
        std::uint32_t colour;
        if constexpr (kEightBpp) {
            std::uint32_t& known = byIndex_[static_cast<std::size_t>(index)];
            if (known == kNotYet)
                known = byIndex(index);
            colour = known;
        } else {
            // Index 0 of its bank is transparent: no colour at all.
            const std::uint32_t shows = 0u - static_cast<std::uint32_t>(index % kBankColours != 0);
            colour = (table[index & mask] | kOpaqueAlpha) & shows;
        }
        out[i] = colour;
        return (colour >> 31) << i;
    };
    std::uint32_t drawn = 0;
    // In front every pixel is free: a plain loop. Behind, only the pixels
    // left.
    if (free == (1u << run.count) - 1) {
        for (int i = 0; i < run.count; ++i)
            drawn |= draw(i);
        return drawn;
    }
    for (std::uint32_t bits = free; bits != 0; bits &= bits - 1)
        drawn |= draw(__builtin_ctz(bits));
    return drawn;
}

std::uint32_t LayerRows::fillTrueColour(const Run& run, int tileRow, std::uint32_t free, std::uint32_t* out) const
{
    const std::uint32_t* pixels = tiles_.pixels().data() + run.tileTop +
                                  static_cast<std::size_t>(run.flipVertical ? kTileSide - 1 - tileRow : tileRow) *
                                      static_cast<std::size_t>(sourceWidth_);
    const int flip = run.flipHorizontal ? kTileSide - 1 : 0;
    for (std::uint32_t bits = free; bits != 0; bits &= bits - 1) {
        const int i = __builtin_ctz(bits);
        out[i] = pixels[(run.column + i) ^ flip] | kOpaqueAlpha;
    }
    return free;
}

void LayerRows::fill(int screenX, int screenY, std::span<std::uint32_t> row, FreePixels& free)
{
    const int mapY = PositiveModulo(screenY + layer_.properties.scrollY, spanHeight_);
    if (mapY >= mapHeight_ || tileCount_ == 0)
        return;
    if (mapY / kTileSide != runsCellY_)
        readCells(screenX, mapY / kTileSide, static_cast<int>(row.size()));
    const int tileRow = mapY % kTileSide;
    for (const Run& run : runs_) {
        const std::uint32_t bits = free.among(run.offset, run.count);
        if (bits == 0)
            continue;
        std::uint32_t* out = row.data() + run.offset;
        if (!tiles_.hasIndices())
            free.draw(run.offset, fillTrueColour(run, tileRow, bits, out));
        else if (fourBpp_)
            free.draw(run.offset, fillIndexed<false>(run, tileRow, bits, out));
        else
            free.draw(run.offset, fillIndexed<true>(run, tileRow, bits, out));
    }
}

}  // namespace quil
