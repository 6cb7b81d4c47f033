#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quil {

inline constexpr int kTileSide = 8;
inline constexpr int kTilePixelCount = kTileSide * kTileSide;

// One tile's colour indices, row by row.
using TilePixels = std::array<std::uint8_t, kTilePixelCount>;

// A tile set as an indexed picture: tiles in reading order, `width` / 8 to
// a row. Only whole tiles count.
struct TileSheet {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<std::uint8_t> indices;  // width x height, row by row

    int widthTiles() const { return width / kTileSide; }
    int tileCount() const { return widthTiles() * (height / kTileSide); }

    TilePixels tile(int number) const;
    void setTile(int number, const TilePixels& pixels);

    // A sheet `widthTiles` wide with rows enough for `tiles` tiles, all 0.
    static TileSheet Blank(int widthTiles, int tiles);
};

// The tile mirrored left to right and/or top to bottom.
TilePixels Flipped(const TilePixels& pixels, bool horizontal, bool vertical);

}  // namespace quil
