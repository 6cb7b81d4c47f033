#pragma once

#include "map/CellRect.h"
#include "map/ColourMode.h"

#include <cstdint>
#include <vector>

namespace quil {

// What a paint puts down: a rectangle of map entries, row by row, never
// empty (1 x 1 is the single-tile brush). Flipping mirrors the whole block as
// the console would: the cells change places and each cell's flip bit toggles.
class Brush {
public:
    Brush() = default;
    // entries must hold width x height entries; otherwise the brush is 1 x 1
    // entry 0.
    Brush(int width, int height, std::vector<std::uint16_t> entries);
    static Brush Single(std::uint16_t entry);
    // The tiles of a rectangle of a tile set `tilesPerRow` tiles wide, each
    // entry carrying `attributes` (palette bits) as well.
    static Brush OfTiles(const CellRect& tiles, int tilesPerRow, std::uint16_t attributes);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isSingle() const { return width_ == 1 && height_ == 1; }
    std::uint16_t at(int x, int y) const { return entries_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<std::uint16_t>& entries() const { return entries_; }

    Brush flippedHorizontally() const;
    Brush flippedVertically() const;

    // Whether an entry names a tile a set of tileCount tiles lacks (in 8BPP
    // mode, also an entry that is no byte); and the brush with those entries 0.
    bool namesMissingTiles(int tileCount, ColourMode mode) const;
    Brush withMissingTilesZeroed(int tileCount, ColourMode mode) const;

    bool operator==(const Brush&) const = default;

private:
    int width_ = 1;
    int height_ = 1;
    std::vector<std::uint16_t> entries_ = {0};
};

}  // namespace quil
