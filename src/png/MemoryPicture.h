#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "png/PictureTarget.h"

namespace quil {

// A plain in-memory picture for tests, tools and fuzzing. It starts black;
// commit() keeps a persistent copy that clear() restores. Resizing keeps the
// pixels that still fit and makes new ones black. The current and the
// persistent picture share their pixels until the current one is written to.
class MemoryPicture : public PictureTarget {
public:
    MemoryPicture(int width = 0, int height = 0);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void resize(int width, int height) override;
    void clear() override;
    void commit() override;
    std::uint32_t* scanLine(int y) override;
    const std::uint32_t* scanLine(int y) const override {
        return current_->data() + static_cast<std::size_t>(y) * width_;
    }

    std::uint32_t pixel(int x, int y) const { return scanLine(y)[x]; }
    const std::vector<std::uint32_t>& pixels() const { return *current_; }
    int commitCount() const { return commits_; }
    int clearCount() const { return clears_; }

private:
    int width_ = 0;
    int height_ = 0;
    using Pixels = std::vector<std::uint32_t>;
    std::shared_ptr<Pixels> current_ = std::make_shared<Pixels>();
    std::shared_ptr<Pixels> persistent_ = std::make_shared<Pixels>();
    int commits_ = 0;
    int clears_ = 0;
};

}  // namespace quil
