/*
 * Turns a picture into tiles, a map and a palette. The size check and the colouring can each
 * refuse before any tile is made. Then the cells are visited in reading order: each is looked up
 * in the dictionary, stored as a new tile if nothing matches, and given a map entry. The
 * dictionary, the map and the finished sheet all number a tile by its position in stored. The
 * sheet is filled only once the tile count is known to fit the mode.
 */
#include "convert/ImageImport.h"

#include "convert/MapEntryBytes.h"
#include "convert/PictureColouring.h"
#include "convert/TileDictionary.h"

namespace quil {

namespace {

std::optional<std::string> SizeProblem(const SourcePicture& picture, const ImportOptions& options)
{
    if (picture.width <= 0 || picture.height <= 0) return "The picture has no pixels.";
    if (picture.width % kTileSide != 0 || picture.height % kTileSide != 0)
        return "The picture is " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
               " pixels; its width and height must be multiples of 8.";
    // Multiplied as std::size_t because the product of two large sides could overflow int.
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    if ((picture.indexed() ? picture.indices.size() : picture.pixels.size()) != pixels)
        return "The picture's pixels do not fill its size.";
    if (options.tileSetWidthTiles < 1) return "The tile set must be at least one tile wide.";
    return std::nullopt;
}

// What tiles are compared by: in 4BPP mode the slot within the bank, since
// the bank comes from the map entry.
TilePixels ComparedPixels(TilePixels pixels, TileMode mode)
{
    // Pixels 0x23 and 0x53 both compare as 3, so cells that differ only in their bank can share a
    // tile.
    if (Traits(mode).banks)
        for (std::uint8_t& p : pixels) p &= 15u;
    return pixels;
}

TilePixels CellPixels(const ColouredPicture& coloured, int width, int cell)
{
    // A picture 32 pixels wide has 4 columns, so cell 5 is in column 1 of row 1 and starts at left
    // 8, top 8.
    const int columns = width / kTileSide;
    const std::size_t left = static_cast<std::size_t>(cell % columns) * kTileSide;
    const std::size_t top = static_cast<std::size_t>(cell / columns) * kTileSide;
    TilePixels pixels;
    for (std::size_t y = 0; y < kTileSide; ++y)
        for (std::size_t x = 0; x < kTileSide; ++x)
            pixels[y * kTileSide + x] = coloured.indices[(top + y) * static_cast<std::size_t>(width) + left + x];
    return pixels;
}

}  // namespace

ImportOutcome ImportImage(const SourcePicture& picture, const ImportOptions& options)
{
    if (const auto problem = SizeProblem(picture, options)) return {{}, problem};
    const ColouredPicture coloured = ColourPicture(picture, options);
    if (coloured.refusal) return {{}, coloured.refusal};

    const TileMode mode = options.mode;
    // A flipped match can be used only if the map entry has bits to record the flip.
    const bool flips = options.mergeIdentical && options.mergeFlipped && Traits(mode).flips;
    TileDictionary dictionary(flips);
    std::vector<TilePixels> stored;
    // This tile has to be stored before any cell to get number 0; once in the dictionary, cells
    // whose compared pixels are all 0 merge into it.
    if (options.startWithEmptyTile) {
        stored.push_back(TilePixels{});
        if (options.mergeIdentical) dictionary.add(TilePixels{}, 0);
    }
    ImportResult result;
    result.mode = mode;
    result.mapWidthCells = picture.width / kTileSide;
    result.mapHeightCells = picture.height / kTileSide;
    const int cells = result.mapWidthCells * result.mapHeightCells;
    result.mapBytes.reserve(static_cast<std::size_t>(cells) * static_cast<std::size_t>(Traits(mode).entryBytes));
    for (int cell = 0; cell < cells; ++cell) {
        const TilePixels pixels = CellPixels(coloured, picture.width, cell);
        const TilePixels compared = ComparedPixels(pixels, mode);
        std::optional<TileUse> use = options.mergeIdentical ? dictionary.find(compared) : std::nullopt;
        if (use) {
            ++result.counts.merged;
        } else {
            // Taken before the push_back below, so the size is the index the new tile will have.
            use = TileUse{static_cast<int>(stored.size()), false, false};
            if (options.mergeIdentical) dictionary.add(compared, use->tile);
            // The dictionary got the masked pixels, but the unmasked ones are stored, bank
            // included.
            stored.push_back(pixels);
        }
        // The bank is this cell's own, even when the tile was stored for a cell of another bank.
        AppendEntry(result.mapBytes, {*use, coloured.cellBanks[static_cast<std::size_t>(cell)]}, mode);
    }
    const int mostTiles = Traits(mode).mostTiles;
    // Tested after the loop so that the message can give the full number needed; the map built so
    // far is dropped with the refusal.
    if (static_cast<int>(stored.size()) > mostTiles)
        return {{}, "The picture needs " + std::to_string(stored.size()) + " tiles; at most " +
                        std::to_string(mostTiles) + " fit."};

    result.tiles = TileSheet::Blank(options.tileSetWidthTiles, static_cast<int>(stored.size()));
    for (std::size_t t = 0; t < stored.size(); ++t) result.tiles.setTile(static_cast<int>(t), stored[t]);
    result.palette = coloured.palette;
    result.paletteColours = coloured.paletteColours;
    result.counts.tiles = static_cast<int>(stored.size());
    result.counts.banks = coloured.banks;
    result.counts.colours = coloured.colours;
    return {std::move(result), std::nullopt};
}

}  // namespace quil
