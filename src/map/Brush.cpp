#include "map/Brush.h"

#include "map/ColourMode.h"

#include <utility>

namespace quil {

Brush::Brush(int width, int height, std::vector<std::uint16_t> entries)
{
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

Brush Brush::flippedHorizontally() const
{
    std::vector<std::uint16_t> flipped(entries_.size());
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
