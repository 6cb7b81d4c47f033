/*
 * Builds rectangular blocks of map entries and derives changed copies of them. Every block made
 * here passes through the checking constructor, and the flips and the zeroing leave the original
 * brush untouched.
 */
#include "map/Brush.h"

#include "map/ColourMode.h"

#include <algorithm>
#include <utility>

namespace quil {

Brush::Brush(int width, int height, std::vector<std::uint16_t> entries)
{
    // Returning early keeps the 1 x 1 default. Widening before the multiplication keeps the
    // product from overflowing int.
    if (width < 1 || height < 1 || entries.size() != static_cast<std::size_t>(width) * height)
        return;
    width_ = width;
    height_ = height;
    entries_ = std::move(entries);
}

Brush Brush::Single(std::uint16_t entry)
{
    return Brush(1, 1, {entry});
}

// With 16 tiles per row, x 2 to 3 in row 1 gives tiles 18 and 19. The attributes must not share
// bits with the tile numbers, as the two are ORed. An empty rectangle ends as the default brush.
Brush Brush::OfTiles(const CellRect& tiles, int tilesPerRow, std::uint16_t attributes)
{
    std::vector<std::uint16_t> entries;
    for (int y = tiles.y; y < tiles.bottom(); ++y)
        for (int x = tiles.x; x < tiles.right(); ++x)
            entries.push_back(static_cast<std::uint16_t>(attributes | (y * tilesPerRow + x)));
    return Brush(tiles.width, tiles.height, std::move(entries));
}

namespace {

bool IsMissing(std::uint16_t entry, int tileCount, ColourMode mode)
{
    return (mode == ColourMode::EightBpp && entry > 0xff) || TileOf(entry, mode) >= tileCount;
}

}  // namespace

bool Brush::namesMissingTiles(int tileCount, ColourMode mode) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](std::uint16_t entry) { return IsMissing(entry, tileCount, mode); });
}

// The whole entry becomes 0, so its palette and flip bits go too.
Brush Brush::withMissingTilesZeroed(int tileCount, ColourMode mode) const
{
    std::vector<std::uint16_t> entries = entries_;
    std::replace_if(
        entries.begin(), entries.end(), [&](std::uint16_t entry) { return IsMissing(entry, tileCount, mode); },
        std::uint16_t{0});
    return Brush(width_, height_, std::move(entries));
}

Brush Brush::flippedHorizontally() const
{
    std::vector<std::uint16_t> flipped(entries_.size());
    // In a row of 3, cell 0 takes cell 2. XOR toggles the bit, so flipping twice restores the
    // block.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            flipped[static_cast<std::size_t>(y) * width_ + x] = at(width_ - 1 - x, y) ^ kHorizontalFlipBit;
    return Brush(width_, height_, std::move(flipped));
}

Brush Brush::flippedVertically() const
{
    std::vector<std::uint16_t> flipped(entries_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            flipped[static_cast<std::size_t>(y) * width_ + x] = at(x, height_ - 1 - y) ^ kVerticalFlipBit;
    return Brush(width_, height_, std::move(flipped));
}

}  // namespace quil
