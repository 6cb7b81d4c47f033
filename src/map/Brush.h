#pragma once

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

    int width() const { return width_; }
    int height() const { return height_; }
    bool isSingle() const { return width_ == 1 && height_ == 1; }
    std::uint16_t at(int x, int y) const { return entries_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<std::uint16_t>& entries() const { return entries_; }

    Brush flippedHorizontally() const;
    Brush flippedVertically() const;

    bool operator==(const Brush&) const = default;

private:
    int width_ = 1;
    int height_ = 1;
    std::vector<std::uint16_t> entries_ = {0};
};

}  // namespace quil
