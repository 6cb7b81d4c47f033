#include "scenefiles/TileSetFile.h"

#include "convert/RawTileData.h"
#include "files/RegularFile.h"
#include "palette/ConsoleColour.h"
#include "palette/GreyRamp.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quil {

namespace {

// Larger pictures are refused before they are read.
constexpr std::size_t kMostPictureBytes = std::size_t{64} << 20;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

TileMode TileModeOf(ColourMode mode)
{
    switch (mode) {
    case ColourMode::EightBpp:
        return TileMode::EightBpp;
    case ColourMode::EightBppText:
        return TileMode::EightBppText;
    case ColourMode::FourBpp:
        break;
    }
    return TileMode::FourBpp;
}

TileSetRead Refused(std::string problem)
{
    return {nullptr, std::move(problem)};
}

// The bytes of a regular file, one more than `limit` telling that it is
// larger.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::size_t limit, std::string& problem)
{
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
    std::optional<std::vector<std::uint8_t>> bytes = file ? file->ReadUpTo(limit + 1) : std::nullopt;
    if (!bytes)
        problem = "The file can't be read.";
    else if (bytes->size() > limit)
        problem = "The file is too large to be a tile set.";
    else
        return bytes;
    return std::nullopt;
}

// What the PNG loader hands out for a palette or grey picture.
class IndexCapture : public PaletteIndexSink {
public:
    void TakeIndices(std::int32_t width, std::int32_t height, std::vector<std::uint8_t>&& indices,
                     std::span<const std::uint8_t> paletteTriples) override
    {
        image = IndexedImage{width, height, std::move(indices), PaletteFromRgbTriples(paletteTriples)};
    }

    std::optional<IndexedImage> image;
};

// Each index takes the colour its pixels are drawn in, so that the tile
// set's own colours are those of its plain view.
void ColourIndicesAsDrawn(IndexedImage& image, const MemoryPicture& drawn)
{
    std::array<bool, kPaletteColours> seen{};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.at(x, y);
            if (seen[index])
                continue;
            seen[index] = true;
            const std::uint32_t colour = drawn.pixel(x, y);
            image.colourTable.colours[index] = ConsoleColour(static_cast<std::uint8_t>(colour >> 16),
                                                             static_cast<std::uint8_t>(colour >> 8),
                                                             static_cast<std::uint8_t>(colour));
        }
}

TileSetRead ReadPng(const std::string& path, std::span<const std::uint8_t> bytes)
{
    MemoryPicture picture;
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.SetAlpha(false);
    loader.SetTrans(false);
    IndexCapture indices;
    loader.IndexSink(&indices);
    loader.OpenPNGfromMemory(bytes);
    if (loader.ErrorNumber() != 0 || picture.width() != loader.Width() || picture.height() != loader.Height())
        return Refused("The PNG picture can't be read.");
    TileSetOrigin origin{path, TileSetFileKind::OtherImage, loader.Bitdepht()};
    if (indices.image && indices.image->width == picture.width() && indices.image->height == picture.height()) {
        ColourIndicesAsDrawn(*indices.image, picture);
        origin.kind = loader.ColorType() == PngGrey ? TileSetFileKind::GreyscalePng : TileSetFileKind::IndexedPng;
    } else {
        indices.image.reset();
    }
    return {std::make_shared<TileSet>(picture.width(), picture.height(), picture.pixels(), std::move(indices.image),
                                      std::move(origin)),
            {}};
}

TileSetRead ReadConsoleTiles(const std::string& path, std::span<const std::uint8_t> bytes, const RawTileName& name,
                             ColourMode mode)
{
    RawTilesRead read = ReadRawTileFile(bytes, name, TileModeOf(mode));
    if (!read.ok())
        return Refused(read.refusal->message);
    const bool fourBpp = read.depth == RawTileDepth::FourBpp;
    IndexedImage image{read.sheet.width, read.sheet.height, std::move(read.sheet.indices),
                       GreyRamp(fourBpp ? kBankColours : kPaletteColours)};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(image.indices.size());
    for (const std::uint8_t index : image.indices)
        pixels.push_back(image.colourTable[index]);
    const int width = image.width;
    const int height = image.height;
    return {std::make_shared<TileSet>(width, height, std::move(pixels), std::move(image),
                                      TileSetOrigin{path, TileSetFileKind::ConsoleTiles, fourBpp ? 4 : 8}),
            {}};
}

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
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadBytes(path, rawName ? kMaxRawTileFileBytes : kMostPictureBytes, problem);
    if (!bytes)
        return Refused(problem);
    // Tile data are known by their name alone: their bytes can be anything.
    if (rawName)
        return ReadConsoleTiles(path, *bytes, *rawName, mode);
    if (bytes->size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes->begin()))
        return Refused("This is no PNG picture or console tile data (.4bpp, .8bpp, .lz, .rl).");
    TileSetRead read = ReadPng(path, *bytes);
    if (read.tiles) {
        read.problem = SizeProblem(*read.tiles, mode);
        if (!read.problem.empty())
            read.tiles.reset();
    }
    return read;
}

}  // namespace quil
