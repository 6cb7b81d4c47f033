/*
 * Edits indexed tile sets in two ways. paint and flip write pixel by pixel through setIndex, which
 * keeps index and plain view pixel together; insertBlank, duplicate, remove and move list the old
 * tile numbers in their new order and hand the list to rearrange, which rebuilds the sheet and
 * works out the renumbering. Refusals are decided before anything is written, so a refused edit
 * leaves the tile set as it was. An edit that finds nothing to do is still ok, with an empty
 * change.
 */
#include "tiles/TileSetEditor.h"

#include "tiles/TileLimits.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace quil {

namespace {

const char* const kNeedsIndices =
    "Editing the TileSet needs indexed colours; this TileSet is in true colour. "
    "Import Image makes an indexed TileSet.";

std::string TileName(int tile)
{
    // Tile 5 gives 0x05 and tile 300 gives 0x12C. A negative number prints as eight hex digits,
    // which also fits.
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", tile);
    return text;
}

// Why the tile set cannot take an edit of these tiles; empty when it can.
std::string RefusalFor(const TileSet& tiles, std::initializer_list<int> named)
{
    if (!tiles.hasIndices()) return kNeedsIndices;
    for (const int tile : named)
        if (tile < 0 || tile >= tiles.tileCount()) return "The TileSet has no tile " + TileName(tile) + ".";
    return {};
}

std::string GrowthRefusal(const TileSet& tiles, ColourMode mode)
{
    // Growth is by one tile, so a set one short of mostTiles may still take it and a set at the
    // limit may not.
    const TileLimit& limit = TileLimitOf(mode);
    if (tiles.tileCount() < limit.mostTiles) return {};
    return "The TileSet already has " + std::to_string(tiles.tileCount()) + " tiles, the most a " +
           std::string(limit.title) + " map can name (" + std::to_string(limit.mostTiles) + ").";
}

std::vector<int> InOrder(int count)
{
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p) order[static_cast<std::size_t>(p)] = p;
    return order;
}

std::size_t PixelAt(int sheetWidth, int x, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(sheetWidth) + static_cast<std::size_t>(x);
}

// The top-left pixel of a tile's place in a sheet `wide` tiles wide.
TilePixelPoint Origin(int tile, int wide)
{
    // On a sheet 16 tiles wide, tile 18 starts at (18 % 16 * 8, 18 / 16 * 8) = (16, 8).
    return {tile % wide * kTileSide, tile / wide * kTileSide};
}

}  // namespace

// Built in layers, later ones winning: the console colour table, then the file's own colours made
// opaque, then the colour of the first pixel found with each index. An index that no pixel uses
// therefore keeps its file or console colour. The caller must have checked that the tile set has
// indices.
IndexColours TileSetEditor::colours(const TileSet& tiles)
{
    const IndexedImage& image = *tiles.indices_;
    IndexColours colours = image.colourTable.colours;
    const std::vector<std::uint32_t>& own = tiles.origin_.fileColours;
    for (std::size_t i = 0; i < std::min(own.size(), colours.size()); ++i) colours[i] = 0xff000000u | own[i];
    // Pixels can be matched to indices by position only when there are as many of both.
    if (tiles.pixels_.size() != image.indices.size()) return colours;
    std::array<bool, kPaletteColours> seen{};
    for (std::size_t at = 0; at < image.indices.size(); ++at) {
        const std::uint8_t index = image.indices[at];
        if (seen[index]) continue;
        seen[index] = true;
        colours[index] = tiles.pixels_[at];
    }
    return colours;
}

void TileSetEditor::setIndex(TileSet& tiles, std::size_t at, std::uint8_t index, const IndexColours& colours)
{
    IndexedImage& image = *tiles.indices_;
    image.indices[at] = index;
    if (tiles.pixels_.size() == image.indices.size()) tiles.pixels_[at] = colours[index];
}

TileSetEdit TileSetEditor::paint(TileSet& tiles, std::span<const TilePixelPoint> stroke, std::uint8_t index)
{
    if (!tiles.hasIndices()) return TileSetEdit::Refused(kNeedsIndices);
    std::set<int> touched;
    // Taken once before the loop: it scans the whole image, and an index whose last pixel the
    // stroke paints over keeps its shown colour until the stroke ends.
    const IndexColours shown = colours(tiles);
    for (const TilePixelPoint point : stroke) {
        if (point.x < 0 || point.y < 0 || point.x >= tiles.width() || point.y >= tiles.height()) continue;
        // On a sheet 16 tiles wide, point (20, 9) lies on tile 9 / 8 * 16 + 20 / 8 = 18.
        const int tile = point.y / kTileSide * tiles.tilesWide() + point.x / kTileSide;
        if (tile >= tiles.tileCount()) continue;
        const std::size_t at = PixelAt(tiles.width(), point.x, point.y);
        // Pixels that already have the index are passed over, so a tile is reported only if its
        // content changed.
        if (tiles.indices_->indices[at] == index) continue;
        setIndex(tiles, at, index, shown);
        touched.insert(tile);
    }
    TileSetEdit edit;
    // The set has dropped repeats and is in ascending order, as TileSetChange::tiles requires.
    edit.change.tiles.assign(touched.begin(), touched.end());
    return edit;
}

TileSetEdit TileSetEditor::insertBlank(TileSet& tiles, int at, ColourMode mode)
{
    std::string refusal = RefusalFor(tiles, {at});
    if (refusal.empty()) refusal = GrowthRefusal(tiles, mode);
    if (!refusal.empty()) return TileSetEdit::Refused(refusal);
    std::vector<int> order = InOrder(tiles.tileCount());
    // With three tiles and at 1 the order becomes {0, -1, 1, 2}. As at must name an existing tile,
    // the blank always goes before a tile and not after the last.
    order.insert(order.begin() + at, -1);
    return {rearrange(tiles, order), {}};
}

TileSetEdit TileSetEditor::duplicate(TileSet& tiles, int at, ColourMode mode)
{
    std::string refusal = RefusalFor(tiles, {at});
    if (refusal.empty()) refusal = GrowthRefusal(tiles, mode);
    if (!refusal.empty()) return TileSetEdit::Refused(refusal);
    std::vector<int> order = InOrder(tiles.tileCount());
    order.insert(order.begin() + at + 1, at);
    return {rearrange(tiles, order), {}};
}

TileSetEdit TileSetEditor::remove(TileSet& tiles, int at)
{
    std::string refusal = RefusalFor(tiles, {at});
    // Keeps at least one tile in the set, so the edits always have a tile they can name.
    if (refusal.empty() && tiles.tileCount() == 1) refusal = "The TileSet's last tile cannot be deleted.";
    if (!refusal.empty()) return TileSetEdit::Refused(refusal);
    std::vector<int> order = InOrder(tiles.tileCount());
    order.erase(order.begin() + at);
    return {rearrange(tiles, order), {}};
}

TileSetEdit TileSetEditor::move(TileSet& tiles, int from, int to)
{
    const std::string refusal = RefusalFor(tiles, {from, to});
    if (!refusal.empty()) return TileSetEdit::Refused(refusal);
    if (from == to) return {};
    std::vector<int> order = InOrder(tiles.tileCount());
    order.erase(order.begin() + from);
    // Inserting after the erase makes to the tile's final number in both directions: moving 0 to 2
    // in {0, 1, 2, 3} gives {1, 2, 3}, then {1, 2, 0, 3}.
    order.insert(order.begin() + to, from);
    return {rearrange(tiles, order), {}};
}

TileSetEdit TileSetEditor::flip(TileSet& tiles, int tile, bool horizontal, ColourMode mode)
{
    const std::string refusal = RefusalFor(tiles, {tile});
    if (!refusal.empty()) return TileSetEdit::Refused(refusal);
    const TilePixelPoint origin = Origin(tile, tiles.tilesWide());
    // The tile is read out whole first, because the mirrored pixels are written back over the same
    // places.
    TilePixels pixels;
    for (int y = 0; y < kTileSide; ++y)
        for (int x = 0; x < kTileSide; ++x)
            pixels[static_cast<std::size_t>(y * kTileSide + x)] = tiles.indices_->at(origin.x + x, origin.y + y);
    const TilePixels flipped = Flipped(pixels, horizontal, !horizontal);
    const IndexColours shown = colours(tiles);
    for (int y = 0; y < kTileSide; ++y)
        for (int x = 0; x < kTileSide; ++x)
            setIndex(tiles, PixelAt(tiles.width(), origin.x + x, origin.y + y),
                     flipped[static_cast<std::size_t>(y * kTileSide + x)], shown);
    TileSetEdit edit;
    edit.change.tiles = {tile};
    edit.change.renumbering.flippedTile = tile;
    // Without flip bits the toggle is 0, so changesEntries is false and maps show the tile
    // mirrored.
    edit.change.renumbering.flipToggle =
        HasFlipBits(mode) ? (horizontal ? kHorizontalFlipBit : kVerticalFlipBit) : std::uint16_t{0};
    return edit;
}

TileSetChange TileSetEditor::rearrange(TileSet& tiles, const std::vector<int>& sourceOf)
{
    // Not zero, as the callers have let RefusalFor confirm that a named tile exists; the row count
    // divides by it.
    const int wide = tiles.tilesWide();
    const int oldCount = tiles.tileCount();
    const int newCount = static_cast<int>(sourceOf.size());
    // Rounds up to whole rows: 33 tiles on a sheet 16 wide need (33 + 15) / 16 = 3 rows.
    const int rows = std::max(1, (newCount + wide - 1) / wide);
    const IndexedImage& old = *tiles.indices_;
    const bool hasPixels = tiles.pixels_.size() == old.indices.size();

    IndexedImage next{wide * kTileSide, rows * kTileSide, {}, old.colourTable};
    // Column 0 of the row after the last is at width times height, the sheet's pixel count.
    // Filling with 0 makes blank tiles and unused places index 0, and the pixels below get that
    // index's colour.
    next.indices.assign(PixelAt(next.width, 0, next.height), 0);
    std::vector<std::uint32_t> pixels(hasPixels ? next.indices.size() : 0, colours(tiles)[0]);
    TileSetChange change;
    // Runs to the larger count so that places emptied at the end are reported too: removing tile 1
    // of four gives sources {0, 2, 3} and the changed tiles 1, 2 and 3.
    for (int p = 0; p < std::max(newCount, oldCount); ++p) {
        const int source = p < newCount ? sourceOf[static_cast<std::size_t>(p)] : -1;
        if (source != p) change.tiles.push_back(p);
        if (source < 0) continue;
        const TilePixelPoint from = Origin(source, wide);
        const TilePixelPoint to = Origin(p, wide);
        for (int y = 0; y < kTileSide; ++y) {
            const std::size_t src = PixelAt(old.width, from.x, from.y + y);
            const std::size_t dst = PixelAt(next.width, to.x, to.y + y);
            std::copy_n(old.indices.begin() + static_cast<std::ptrdiff_t>(src), kTileSide,
                        next.indices.begin() + static_cast<std::ptrdiff_t>(dst));
            if (hasPixels)
                std::copy_n(tiles.pixels_.begin() + static_cast<std::ptrdiff_t>(src), kTileSide,
                            pixels.begin() + static_cast<std::ptrdiff_t>(dst));
        }
    }

    TileRenumbering& renumbering = change.renumbering;
    // The 0 stays for a removed tile, which no new place has as its source, so its entries name
    // tile 0.
    renumbering.newTile.assign(kTileNumbers, 0);
    std::vector<bool> placed(static_cast<std::size_t>(oldCount), false);
    for (int p = 0; p < newCount; ++p) {
        const int source = sourceOf[static_cast<std::size_t>(p)];
        // The first place of a source wins. Duplicating tile 1 gives {0, 1, 1, 2}, and entries of
        // tile 1 stay with the original instead of moving to the copy.
        if (source < 0 || placed[static_cast<std::size_t>(source)]) continue;
        placed[static_cast<std::size_t>(source)] = true;
        renumbering.newTile[static_cast<std::size_t>(source)] = static_cast<std::uint16_t>(p);
    }
    // Numbers past the tiles name no tile; they shift with the tiles' end.
    for (int number = oldCount; number < kTileNumbers; ++number) {
        // Going from 4 tiles to 5 turns number 4 into 5, so an entry that named no tile does not
        // start to show the last one. A number that would shift out of range is kept.
        const int shifted = number + newCount - oldCount;
        renumbering.newTile[static_cast<std::size_t>(number)] =
            static_cast<std::uint16_t>(shifted >= 0 && shifted < kTileNumbers ? shifted : number);
    }

    // Must be read before indices_ is assigned, since old refers to the image inside it.
    change.resized = next.height != old.height;
    tiles.height_ = next.height;
    tiles.indices_ = std::move(next);
    if (hasPixels) tiles.pixels_ = std::move(pixels);
    // 33 tiles in 48 places store 33; 32 tiles in 32 places store -1, the mark for a full sheet.
    tiles.usedTiles_ = newCount == wide * rows ? -1 : newCount;
    return change;
}

}  // namespace quil
