/*
 * Turns a file on disk into a tile set for a layer, or into a sentence saying why it can't be
 * used. The file's name picks the route: console tile data go to the raw tile reader, anything
 * else to the picture decoder, and both get their bytes from one capped read. Each route builds
 * the pixels to draw, the colour indices with their table where there are any, and an origin
 * recording what kind of file it was. A refusal carries a null tile set and its problem text.
 */
#include "scenefiles/TileSetFile.h"

#include "convert/ImportModes.h"
#include "convert/RawTileData.h"
#include "files/RegularFile.h"
#include "palette/GreyRamp.h"
#include "picture/PictureDecoding.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quil {

namespace {

// Larger pictures are refused before they are read.
constexpr std::size_t kMostPictureBytes = std::size_t{64} << 20;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Or'ed into a pixel to make it opaque: 0x00f80000 becomes 0xfff80000.
constexpr std::uint32_t kOpaqueAlpha = 0xff000000u;

TileSetRead Refused(std::string problem)
{
    return {nullptr, std::move(problem)};
}

// The bytes of a regular file, one more than `limit` telling that it is
// larger.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::size_t limit, std::string& problem)
{
    // The kind of path is settled before opening, so that a missing file and a folder each get
    // their own message.
    switch (ExaminePath(path)) {
    case PathKind::Missing:
        problem = "There is no such file.";
        return std::nullopt;
    case PathKind::Other:
        problem = "This is not a file.";
        return std::nullopt;
    case PathKind::Regular:
        break;
    }
    const std::optional<RegularFile> file = RegularFile::Open(path);
    // With a limit of 100, a result of 101 bytes means too large, while exactly 100 pass.
    std::optional<std::vector<std::uint8_t>> bytes = file ? file->ReadUpTo(limit + 1) : std::nullopt;
    if (!bytes)
        problem = "The file can't be read.";
    else if (bytes->size() > limit)
        problem = "The file is too large to be a tile set.";
    else
        return bytes;
    return std::nullopt;
}

// What a PNG's header says of its file, for saving it back as it was.
TileSetOrigin OriginOf(const std::string& path, std::span<const std::uint8_t> bytes, bool indexed)
{
    // Offsets from the start of a PNG: 8 signature bytes, then the header chunk's length, name,
    // width and height of 4 bytes each, which puts the bit depth at 24 and the colour type at 25.
    constexpr std::size_t kDepthAt = 24;
    constexpr std::size_t kColourTypeAt = 25;
    constexpr std::uint8_t kGreyType = 0;
    // The length is tested first, so neither the signature nor the two header bytes are read past
    // the end.
    const bool png = bytes.size() > kColourTypeAt &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
    // Indexed BMP and GIF pictures end here too, and are recorded with a depth of 8.
    if (!png || !indexed)
        return {path, TileSetFileKind::OtherImage, 8, CompressionKind::None, {}};
    return {path, bytes[kColourTypeAt] == kGreyType ? TileSetFileKind::GreyscalePng : TileSetFileKind::IndexedPng,
            bytes[kDepthAt], CompressionKind::None, {}};
}

TileSetRead ReadPicture(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::optional<SourcePicture> picture = DecodePicture(bytes);
    if (!picture && IsCutShortPicture(bytes))
        return Refused("The picture is cut short or its header can't be read.");
    if (!picture)
        return Refused("This is no PNG, BMP or GIF picture that can be read, nor console tile data (.4bpp, "
                       ".8bpp, .lz, .rl).");
    TileSetOrigin origin = OriginOf(path, bytes, picture->indexed());
    // Without a colour table there are only pixels: the tile set gets no indices, and the alpha is
    // forced to opaque.
    if (!picture->indexed()) {
        for (std::uint32_t& pixel : picture->pixels)
            pixel |= kOpaqueAlpha;
        return {std::make_shared<TileSet>(picture->width, picture->height, std::move(picture->pixels), std::nullopt,
                                          std::move(origin)),
                {}};
    }
    // The plain view shows the file's own colours; the console shows them cut.
    std::vector<std::uint8_t> triples;
    // Each colour is split from its high byte down: 0xff8040 becomes 255, 128, 64.
    for (const std::uint32_t colour : picture->colourTable)
        triples.insert(triples.end(), {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour)});
    std::vector<std::uint32_t> pixels;
    pixels.reserve(picture->indices.size());
    // An index past the end of a short colour table is drawn in the missing colour, but stays as
    // it is in the indices. This loop must come before the indices are moved into the image below.
    for (const std::uint8_t index : picture->indices)
        pixels.push_back(index < picture->colourTable.size() ? picture->colourTable[index] | kOpaqueAlpha
                                                             : kMissingColour);
    IndexedImage image{picture->width, picture->height, std::move(picture->indices), PaletteFromRgbTriples(triples)};
    return {std::make_shared<TileSet>(picture->width, picture->height, std::move(pixels), std::move(image),
                                      std::move(origin)),
            {}};
}

TileSetRead ReadConsoleTiles(const std::string& path, std::span<const std::uint8_t> bytes, const RawTileName& name,
                             ColourMode mode)
{
    RawTilesRead read = ReadRawTileFile(bytes, name, TileModeOf(mode));
    if (!read.ok())
        return Refused(read.refusal->message);
    // The depth comes from the reader, not from the mode: 4 bits get a ramp for one bank,
    // otherwise one for the whole palette.
    const bool fourBpp = read.depth == RawTileDepth::FourBpp;
    IndexedImage image{read.sheet.width, read.sheet.height, std::move(read.sheet.indices),
                       GreyRamp(fourBpp ? kBankColours : kPaletteColours)};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(image.indices.size());
    for (const std::uint8_t index : image.indices)
        pixels.push_back(image.colourTable[index]);
    // Copied out first, because the image is moved away in the call that also needs its size.
    const int width = image.width;
    const int height = image.height;
    return {std::make_shared<TileSet>(width, height, std::move(pixels), std::move(image),
                                      TileSetOrigin{path, TileSetFileKind::ConsoleTiles, fourBpp ? 4 : 8, CompressionKind::None, {}}),
            {}};
}

// An empty answer means that the tile set fits. A width of 132 is refused, as 132 mod 8 is 4.
std::string SizeProblem(const TileSet& tiles, ColourMode mode)
{
    if (tiles.width() % kTileSide != 0 || tiles.height() % kTileSide != 0)
        return "The tile set is " + std::to_string(tiles.width()) + " x " + std::to_string(tiles.height()) +
               " pixels; its width and height must be multiples of 8.";
    const TileModeTraits& traits = Traits(TileModeOf(mode));
    if (tiles.tileCount() > traits.mostTiles)
        return "A " + std::string(traits.title) + " tile set can't have more than " +
               std::to_string(traits.mostTiles) + " tiles; this one has " + std::to_string(tiles.tileCount()) + ".";
    return {};
}

}  // namespace

TileSetRead ReadTileSetFile(const std::string& path, ColourMode mode)
{
    std::string problem;
    const std::optional<RawTileName> rawName = RawTileNameOf(path);
    // The name is looked at before reading because it decides which size limit holds.
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadBytes(path, rawName ? kMaxRawTileFileBytes : kMostPictureBytes, problem);
    if (!bytes)
        return Refused(problem);
    // Tile data are known by their name alone: their bytes can be anything.
    if (rawName)
        return ReadConsoleTiles(path, *bytes, *rawName, mode);
    TileSetRead read = ReadPicture(path, *bytes);
    // A picture that doesn't fit the mode is dropped, so the caller gets either tiles or a problem
    // and not both.
    if (read.tiles) {
        read.problem = SizeProblem(*read.tiles, mode);
        if (!read.problem.empty())
            read.tiles.reset();
    }
    return read;
}

}  // namespace quil
