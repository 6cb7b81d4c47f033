/*
 * Copies single tiles in and out of a sheet whose pixels are stored as whole picture rows. tile
 * and setTile both start from TileOrigin and step one picture width per tile row. Neither checks
 * the number, which must be from 0 to below tileCount().
 */
#include "convert/TileSheet.h"

#include <algorithm>

namespace quil {

namespace {

std::size_t TileOrigin(const TileSheet& sheet, int number)
{
    const int column = number % sheet.widthTiles();
    const int row = number / sheet.widthTiles();
    // In a sheet 128 pixels wide, tile 17 is at column 1, row 1, so it starts at 1 * 8 * 128 + 1 *
    // 8 = 1032.
    return static_cast<std::size_t>(row) * kTileSide * static_cast<std::size_t>(sheet.width) +
           static_cast<std::size_t>(column) * kTileSide;
}

}  // namespace

TilePixels TileSheet::tile(int number) const
{
    TilePixels pixels;
    const std::size_t origin = TileOrigin(*this, number);
    for (int y = 0; y < kTileSide; ++y) {
        const auto row = indices.begin() + static_cast<std::ptrdiff_t>(origin + static_cast<std::size_t>(y) * width);
        std::copy_n(row, kTileSide, pixels.begin() + y * kTileSide);
    }
    return pixels;
}

void TileSheet::setTile(int number, const TilePixels& pixels)
{
    const std::size_t origin = TileOrigin(*this, number);
    for (int y = 0; y < kTileSide; ++y) {
        const auto row = indices.begin() + static_cast<std::ptrdiff_t>(origin + static_cast<std::size_t>(y) * width);
        std::copy_n(pixels.begin() + y * kTileSide, kTileSide, row);
    }
}

TileSheet TileSheet::Blank(int widthTiles, int tiles)
{
    // Rounds up, so 17 tiles at 16 to a row take 2 rows; no tiles still give one row. widthTiles
    // must not be 0.
    const int rows = std::max(1, (tiles + widthTiles - 1) / widthTiles);
    TileSheet sheet{widthTiles * kTileSide, rows * kTileSide, {}};
    sheet.indices.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height), 0);
    return sheet;
}

TilePixels Flipped(const TilePixels& pixels, bool horizontal, bool vertical)
{
    TilePixels out;
    for (int y = 0; y < kTileSide; ++y) {
        // Each output pixel is fetched from the mirrored place: with a vertical flip, row 0 comes
        // from row 7. Flipping twice the same way restores the tile.
        const int fromY = vertical ? kTileSide - 1 - y : y;
        for (int x = 0; x < kTileSide; ++x) {
            const int fromX = horizontal ? kTileSide - 1 - x : x;
            out[static_cast<std::size_t>(y * kTileSide + x)] = pixels[static_cast<std::size_t>(fromY * kTileSide + fromX)];
        }
    }
    return out;
}

}  // namespace quil
