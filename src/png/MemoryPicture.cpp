#include "png/MemoryPicture.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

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
    width = std::max(width, 0);
    height = std::max(height, 0);
    const bool shared = current_ == persistent_;
    current_ = std::make_shared<Pixels>(Resized(*current_, width_, height_, width, height));
    persistent_ = shared ? current_ : std::make_shared<Pixels>(Resized(*persistent_, width_, height_, width, height));
    width_ = width;
    height_ = height;
}

void MemoryPicture::clear() {
    current_ = persistent_;
    ++clears_;
}

std::uint32_t* MemoryPicture::scanLine(int y) {
    if (current_ == persistent_) current_ = std::make_shared<Pixels>(*persistent_);
    return current_->data() + static_cast<std::size_t>(y) * width_;
}

void MemoryPicture::commit() {
    persistent_ = current_;
    ++commits_;
}

}  // namespace quil
