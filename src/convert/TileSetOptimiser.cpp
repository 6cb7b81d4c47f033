/*
 * Shrinks a tile set and renumbers its map to match. The entries are decoded and checked first,
 * then every tile is resolved to its first equal, the survivors are numbered in their old order,
 * and the sheet and map are rebuilt from those tables. Each stage indexes the tables of the one
 * before, so their order matters.
 */
#include "convert/TileSetOptimiser.h"

#include "convert/Counted.h"

#include "convert/MapEntryBytes.h"
#include "convert/TileDictionary.h"

namespace quil {

namespace {

// Each tile as the first equal tile and the flips that show it.
std::vector<TileUse> FirstEqualTiles(const TileSheet& tiles, bool flips)
{
    TileDictionary dictionary(flips);
    std::vector<TileUse> firsts;
    for (int t = 0; t < tiles.tileCount(); ++t) {
        const TilePixels pixels = tiles.tile(t);
        const std::optional<TileUse> found = dictionary.find(pixels);
        // A tile that names itself is the first of its kind, which the counting loop below tests
        // for: tiles A, B, A give 0, 1, 0.
        firsts.push_back(found ? *found : TileUse{t, false, false});
        if (!found) dictionary.add(pixels, t);
    }
    return firsts;
}

}  // namespace

OptimiseOutcome OptimiseTileSet(const TileSheet& tiles, std::span<const std::uint8_t> mapBytes, TileMode mode,
                                const OptimiseOptions& options)
{
    const int count = tiles.tileCount();
    const std::size_t entries = EntryCount(mapBytes, mode);
    std::vector<MapCell> cells(entries);
    for (std::size_t e = 0; e < entries; ++e) {
        cells[e] = ReadEntry(mapBytes, e, mode);
        // Checked before the number is used as an index into firsts, shown and newNumber.
        if (cells[e].use.tile >= count)
            return {{}, "The map shows tile " + std::to_string(cells[e].use.tile) + "; the tile set holds " +
                            Counted(count, "tile") + "."};
    }
    const std::vector<TileUse> firsts = FirstEqualTiles(tiles, options.mergeFlipped && Traits(mode).flips);
    std::vector<bool> shown(static_cast<std::size_t>(count), false);
    // Marks the first equal tile, so a tile seen only through its copies is kept.
    for (const MapCell& cell : cells) shown[static_cast<std::size_t>(firsts[static_cast<std::size_t>(cell.use.tile)].tile)] = true;

    OptimiseResult result;
    result.tilesBefore = count;
    std::vector<int> newNumber(static_cast<std::size_t>(count), -1);
    std::vector<int> kept;
    for (int t = 0; t < count; ++t) {
        // With tiles A, B, A, C and cells showing 2 and 3, tile 2 is merged, 1 is dropped, and 0
        // and 3 become 0 and 1.
        if (firsts[static_cast<std::size_t>(t)].tile != t) {
            ++result.merged;
        } else if (t == 0 || !options.dropUnused || shown[static_cast<std::size_t>(t)]) {
            newNumber[static_cast<std::size_t>(t)] = static_cast<int>(kept.size());
            kept.push_back(t);
        } else {
            ++result.dropped;
        }
    }
    result.tilesAfter = static_cast<int>(kept.size());
    result.tiles = TileSheet::Blank(std::max(1, tiles.widthTiles()), result.tilesAfter);
    for (std::size_t k = 0; k < kept.size(); ++k) result.tiles.setTile(static_cast<int>(k), tiles.tile(kept[k]));

    result.mapBytes.assign(mapBytes.begin(), mapBytes.end());
    for (std::size_t e = 0; e < entries; ++e) {
        MapCell cell = cells[e];
        // This tile was marked as shown above, so its new number is never -1.
        const TileUse& first = firsts[static_cast<std::size_t>(cell.use.tile)];
        // The cell showed its tile flipped; its tile is the first one flipped.
        cell.use = {newNumber[static_cast<std::size_t>(first.tile)], cell.use.horizontalFlip != first.horizontalFlip,
                    cell.use.verticalFlip != first.verticalFlip};
        WriteEntry(result.mapBytes, e, cell, mode);
    }
    return {std::move(result), std::nullopt};
}

}  // namespace quil
