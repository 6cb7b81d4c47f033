#pragma once

#include <cstdint>
#include <vector>

#include "png/PictureTarget.h"

namespace quil {

// A plain in-memory picture for tests, tools and fuzzing. It starts black;
// commit() keeps a persistent copy that clear() restores. Resizing keeps the
// pixels that still fit and makes new ones black.
class MemoryPicture : public PictureTarget {
public:
    MemoryPicture(int width = 0, int height = 0);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void resize(int width, int height) override;
    void clear() override;
    void commit() override;
    std::uint32_t* scanLine(int y) override { return current_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* scanLine(int y) const override {
        return current_.data() + static_cast<std::size_t>(y) * width_;
    }

    std::uint32_t pixel(int x, int y) const { return scanLine(y)[x]; }
    const std::vector<std::uint32_t>& pixels() const { return current_; }
    int commitCount() const { return commits_; }
    int clearCount() const { return clears_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> current_;
    std::vector<std::uint32_t> persistent_;
    int commits_ = 0;
    int clears_ = 0;
};

}  // namespace quil
