/*
 * Turns a tile set into file bytes of the kind its origin names. EncodeTileSetFile picks the
 * encoder; the PNG ones first find the highest index in use, which settles the bit depth and how
 * long the colour table must be. Failure is reported as a refusal text with no bytes.
 */
#include "tiles/TileSetWriter.h"

#include "convert/CompressionKind.h"
#include "convert/ConsoleTileData.h"
#include "convert/PngWriter.h"

#include <algorithm>

namespace quil {

namespace {

int HighestIndex(const IndexedImage& image)
{
    return image.indices.empty() ? 0 : *std::max_element(image.indices.begin(), image.indices.end());
}

// The smallest PNG depth that is at least `depth` and holds `highest`.
int DepthHolding(int depth, int highest)
{
    // Depth 4 with highest index 20 gives 8, as 20 is not below 16; depth 2 with highest index 3
    // stays 2.
    for (const int candidate : {1, 2, 4, 8})
        if (candidate >= depth && highest < (1 << candidate)) return candidate;
    return 8;
}

// The file's own colours as read, followed by the tile set's colours for
// indices painted past them.
std::vector<std::uint32_t> ColourTable(const TileSet& tiles, int highest)
{
    std::vector<std::uint32_t> colours = tiles.origin().fileColours;
    if (colours.empty()) {
        const ConsolePalette& table = tiles.indices().colourTable;
        // At least one colour is written even if the table counts none. The mask drops the alpha
        // byte, matching the form of fileColours.
        for (int i = 0; i < std::max(table.count, 1); ++i) colours.push_back(table[i] & 0xffffffu);
    }
    // A file table of 16 colours and highest index 20 gain entries 16 to 20.
    for (int i = static_cast<int>(colours.size()); i <= highest; ++i)
        colours.push_back(tiles.indices().colourTable[i] & 0xffffffu);
    return colours;
}

TileSetFile IndexedPng(const TileSet& tiles, int depth)
{
    const IndexedImage& image = tiles.indices();
    const int highest = HighestIndex(image);
    const int bitDepth = DepthHolding(depth, highest);
    std::vector<std::uint32_t> colours = ColourTable(tiles, highest);
    // Cuts a table longer than the depth can address, such as 256 colours at depth 4 to 16. No
    // used index loses its colour, since the depth was chosen to hold the highest.
    colours.resize(std::min(colours.size(), std::size_t{1} << bitDepth));
    return {EncodeIndexedPng(image.width, image.height, image.indices, colours, bitDepth), {}};
}

TileSetFile GreyscalePng(const TileSet& tiles)
{
    const IndexedImage& image = tiles.indices();
    const int bitDepth = DepthHolding(tiles.origin().bitDepth, HighestIndex(image));
    return {EncodeGreyscalePng(image.width, image.height, image.indices, bitDepth), {}};
}

TileSetFile ConsoleTiles(const TileSet& tiles)
{
    const IndexedImage& image = tiles.indices();
    const bool packed = tiles.origin().bitDepth == 4;
    // Unlike the PNG depths, the depth of console tiles is not raised, so an index too large for
    // it is refused.
    if (packed && HighestIndex(image) >= kBankColours)
        return {{}, "Colour " + std::to_string(HighestIndex(image)) +
                        " does not fit 16-colour tile data; every index must be below 16."};
    const TileSheet sheet{image.width, image.height, image.indices};
    std::vector<std::uint8_t> data =
        ConsoleTileData(sheet, packed ? TileMode::FourBpp : TileMode::EightBpp, tiles.tileCount());
    std::optional<std::vector<std::uint8_t>> stream = CompressAs(tiles.origin().compression, data);
    if (!stream) return {{}, "The tile data are too large to compress."};
    return {std::move(*stream), {}};
}

}  // namespace

TileSetFile EncodeTileSetFile(const TileSet& tiles)
{
    // Has to come first: the encoders call indices(), which dereferences the optional.
    if (!tiles.hasIndices())
        return {{}, "The TileSet has no colour indices to write; it is in true colour."};
    switch (tiles.origin().kind) {
    case TileSetFileKind::IndexedPng: return IndexedPng(tiles, tiles.origin().bitDepth);
    case TileSetFileKind::GreyscalePng: return GreyscalePng(tiles);
    case TileSetFileKind::ConsoleTiles: return ConsoleTiles(tiles);
    case TileSetFileKind::OtherImage: break;
    }
    // Depth 8 is given outright because the origin's may be another, such as 16 from a true colour
    // PNG.
    return IndexedPng(tiles, 8);
}

TileSetOrigin SavedOrigin(const TileSetOrigin& origin, std::string path)
{
    TileSetOrigin saved = origin;
    saved.path = std::move(path);
    if (saved.kind == TileSetFileKind::OtherImage) {
        // Matches what EncodeTileSetFile writes for OtherImage, so the origin describes the saved
        // file.
        saved.kind = TileSetFileKind::IndexedPng;
        saved.bitDepth = 8;
    }
    return saved;
}

}  // namespace quil
