/*
 * Keeps two full-size pixel buffers, current and persistent, and a flag per row telling which of
 * them holds that row's valid pixels. Clearing just sets the flags, write access to a row drops
 * its flag, and committing swaps the buffers. Resizing and reading the whole picture settle the
 * flags first, so that the current buffer alone is valid.
 */
#include "png/MemoryPicture.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

// Copies row by row because a new width moves the row starts: going from 4 to 6 wide, row 1 moves
// from index 4 to index 6.
std::vector<std::uint32_t> Resized(const std::vector<std::uint32_t>& pixels, int oldWidth, int oldHeight,
                                   int width, int height) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlack);
    const int keepWidth = std::min(oldWidth, width);
    const int keepHeight = std::min(oldHeight, height);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * oldWidth, keepWidth,
                    out.begin() + static_cast<std::ptrdiff_t>(y) * width);
    return out;
}

}  // namespace

MemoryPicture::MemoryPicture(int width, int height) {
    resize(width, height);
}

void MemoryPicture::resize(int width, int height) {
    // Stale rows must be filled in while the old sizes still hold; after that the flags can
    // restart at 0.
    settle();
    width = std::max(width, 0);
    height = std::max(height, 0);
    current_ = Resized(current_, width_, height_, width, height);
    persistent_ = Resized(persistent_, width_, height_, width, height);
    shared_.assign(static_cast<std::size_t>(height), 0);
    width_ = width;
    height_ = height;
}

void MemoryPicture::clear() {
    std::fill(shared_.begin(), shared_.end(), 1);
    ++clears_;
}

// The buffers trade places, so that only rows still shared are copied.
void MemoryPicture::commit() {
    // After the swap a shared row's valid pixels lie in current_ and its stale ones in
    // persistent_, hence the direction of the copy below.
    current_.swap(persistent_);
    for (int y = 0; y < height_; ++y)
        if (shared_[static_cast<std::size_t>(y)])
            std::copy_n(rowOf(current_, y), width_, rowOf(persistent_, y));
    std::fill(shared_.begin(), shared_.end(), 1);
    ++commits_;
}

std::uint32_t* MemoryPicture::scanLine(int y) {
    char& shared = shared_[static_cast<std::size_t>(y)];
    if (shared) std::copy_n(rowOf(persistent_, y), width_, rowOf(current_, y));
    shared = 0;
    return rowOf(current_, y);
}

// Reading follows the flag and leaves it set, so it costs no copy.
const std::uint32_t* MemoryPicture::scanLine(int y) const {
    const auto row = static_cast<std::size_t>(y) * width_;
    return (shared_[static_cast<std::size_t>(y)] ? persistent_.data() : current_.data()) + row;
}

// Drops the flag without copying, so pixels the caller skips would show stale values.
std::uint32_t* MemoryPicture::rowToOverwrite(int y) {
    shared_[static_cast<std::size_t>(y)] = 0;
    return rowOf(current_, y);
}

const std::vector<std::uint32_t>& MemoryPicture::pixels() const {
    settle();
    return current_;
}

void MemoryPicture::settle() const {
    for (int y = 0; y < height_; ++y) {
        char& shared = shared_[static_cast<std::size_t>(y)];
        if (shared) std::copy_n(persistent_.data() + static_cast<std::size_t>(y) * width_, width_, rowOf(current_, y));
        shared = 0;
    }
}

}  // namespace quil
