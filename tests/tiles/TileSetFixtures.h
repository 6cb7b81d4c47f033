#pragma once

#include "map/MapDocument.h"
#include "palette/ConsoleColour.h"
#include "tiles/TileSet.h"

#include <cstdint>
#include <random>
#include <vector>

namespace quil::test {

// A tile set `wide` x `high` tiles whose every tile is unlike the others,
// with indices below `colours` and a colour table of console colours; its
// pixels are those colours.
inline TileSet DistinctTiles(int wide, int high, int colours = 16, TileSetOrigin origin = {})
{
    IndexedImage image{wide * kTileSide, high * kTileSide, {}, {}};
    image.colourTable.count = colours;
    for (int i = 0; i < colours; ++i)
        image.colourTable.colours[static_cast<std::size_t>(i)] = ConsoleColour(
            static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(255 - i));
    std::mt19937 random(static_cast<std::uint32_t>(wide * 131 + high));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int tile = y / kTileSide * wide + x / kTileSide;
            // The first row names the tile; the rest is noise, so no tile is
            // its own mirror image.
            const int px = x % kTileSide;
            const int value = y % kTileSide == 0 && px < 4 ? (tile >> (px * 2)) & 3 : static_cast<int>(random() % colours);
            image.indices.push_back(static_cast<std::uint8_t>(value % colours));
        }
    std::vector<std::uint32_t> pixels;
    for (const std::uint8_t index : image.indices) pixels.push_back(image.colourTable[index]);
    return TileSet(image.width, image.height, std::move(pixels), std::move(image), std::move(origin));
}

// A map of every entry kind: tiles below `tiles` (some past it), every flip
// combination and every palette, with bytes after the last cell.
inline MapDocument MixedMap(ColourMode mode, int width, int height, int tiles, int seed = 7)
{
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const std::size_t step = EntryBytesOf(mode);
    std::vector<std::uint8_t> bytes;
    const int entries = width * height + 5;
    for (int i = 0; i < entries; ++i) {
        const int limit = mode == ColourMode::EightBpp ? 256 : 1024;
        int tile = static_cast<int>(random() % static_cast<unsigned>(tiles + 2));
        if (i % 97 == 0) tile = limit - 1;
        tile = std::min(tile, limit - 1);
        std::uint16_t entry = static_cast<std::uint16_t>(tile);
        if (step == 2) entry = static_cast<std::uint16_t>(entry | (random() & 0xfc00u));
        bytes.push_back(static_cast<std::uint8_t>(entry));
        if (step == 2) bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    MapDocument map;
    map.reset(mode, width, height);
    map.replace(std::move(bytes), width, height);
    return map;
}

}  // namespace quil::test
