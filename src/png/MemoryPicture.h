#pragma once

#include <cstdint>
#include <vector>

#include "png/PictureTarget.h"

namespace quil {

// A plain in-memory picture for tests, tools and fuzzing. It starts black;
// commit() keeps a persistent copy that clear() restores. Resizing keeps the
// pixels that still fit and makes new ones black. A current row takes its
// pixels from the persistent picture only when it is first written after a
// clear or a commit, and not at all when it is overwritten whole; a row
// pointer is good until the next clear, commit or resize.
class MemoryPicture : public PictureTarget {
public:
    MemoryPicture(int width = 0, int height = 0);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void resize(int width, int height) override;
    void clear() override;
    void commit() override;
    std::uint32_t* scanLine(int y) override;
    const std::uint32_t* scanLine(int y) const override;
    std::uint32_t* rowToOverwrite(int y) override;

    std::uint32_t pixel(int x, int y) const { return scanLine(y)[x]; }
    const std::vector<std::uint32_t>& pixels() const;
    int commitCount() const { return commits_; }
    int clearCount() const { return clears_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::uint32_t* rowOf(std::vector<std::uint32_t>& pixels, int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width_;
    }
    // Brings every current row up to date.
    void settle() const;

    // Rows marked shared show the persistent picture's pixels; their
    // current pixels are stale.
    mutable std::vector<std::uint32_t> current_;
    std::vector<std::uint32_t> persistent_;
    mutable std::vector<char> shared_;
    int commits_ = 0;
    int clears_ = 0;
};

}  // namespace quil
