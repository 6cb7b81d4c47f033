/*
 * Makes the random tile sets and map bytes that the scene tests share. Each function seeds its own
 * generator from its argument, so equal arguments give equal samples within a build, whatever ran
 * before.
 */
#include "SceneSamples.h"

#include <random>

namespace quil::test {

namespace {

// The lowest byte carries the low three bits of the index, which the mask leaves clear, so
// neighbouring colours always differ.
ConsolePalette DistinctColours(int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    ConsolePalette palette;
    for (int i = 0; i < count; ++i)
        palette.colours[static_cast<std::size_t>(i)] = 0xff000000u | (random() & 0x00f8f8f8u) | static_cast<std::uint32_t>(i);
    palette.count = count;
    return palette;
}

}  // namespace

std::shared_ptr<TileSet> IndexedTiles(int tilesWide, int tilesHigh, int colours, std::uint32_t seed)
{
    std::mt19937 random(seed);
    IndexedImage image{tilesWide * kTileSide, tilesHigh * kTileSide, {}, DistinctColours(colours, seed + 1)};
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < image.width * image.height; ++i) {
        // Index 0 is favoured so that the layers behind show through: with 16 colours about three
        // pixels in eight have it.
        const auto index = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random() % static_cast<unsigned>(colours));
        image.indices.push_back(index);
        pixels.push_back(image.colourTable[index]);
    }
    const int width = image.width;
    const int height = image.height;
    return std::make_shared<TileSet>(width, height, std::move(pixels), std::move(image));
}

std::shared_ptr<TileSet> TrueColourTiles(int tilesWide, int tilesHigh, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(tilesWide * tilesHigh) * kTileSide * kTileSide);
    // About half the pixels keep a random alpha byte, which composing has to replace with an
    // opaque one.
    for (std::uint32_t& pixel : pixels)
        pixel = random() | (random() % 2 == 0 ? 0xff000000u : 0u);
    return std::make_shared<TileSet>(tilesWide * kTileSide, tilesHigh * kTileSide, std::move(pixels), std::nullopt);
}

// tileLimit must be at least 1, and at most 256 for one-byte entries or 1024 for two-byte ones, or
// the tile number would be cut or run into the flip bits.
std::vector<std::uint8_t> RandomMapBytes(ColourMode mode, int widthCells, int heightCells, int tileLimit,
                                         std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes;
    for (int cell = 0; cell < widthCells * heightCells; ++cell) {
        const auto tile = static_cast<std::uint16_t>(random() % static_cast<unsigned>(tileLimit));
        if (EntryBytesOf(mode) == 1) {
            bytes.push_back(static_cast<std::uint8_t>(tile));
            continue;
        }
        // Tile 9 with flip value 1 and bank 2 gives 0x2409, stored as 0x09, 0x24.
        const auto entry = static_cast<std::uint16_t>(tile | (random() % 4) << 10 | (random() % 16) << 12);
        bytes.push_back(static_cast<std::uint8_t>(entry & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

}  // namespace quil::test
