/*
 * Puts a MemoryPicture and a plain model through the same seeded random sequence of edits and
 * compares their pixels after each step. The model keeps two complete buffers, so a commit copies
 * current over persistent and a clear copies it back. Both sides get an action before the
 * comparison, so a mismatch shows up at the step where the two part.
 */
#include "png/MemoryPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace quil {
namespace {

// The picture as plainly as it can be kept: a current and a persistent copy.
struct PlainPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> current;
    std::vector<std::uint32_t> persistent;

    // Both buffers are rebuilt while width and height still hold the old size, because the copy
    // reads with the old row length and writes with the new one. Setting the members first would
    // read from the wrong places. Pixels in the overlap keep their coordinates and new ones are
    // opaque black: going from 2x1 to 3x2 keeps two pixels and fills four.
    void resize(int w, int h)
    {
        const auto resized = [&](const std::vector<std::uint32_t>& pixels) {
            std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h, 0xff000000u);
            for (int y = 0; y < std::min(h, height); ++y)
                for (int x = 0; x < std::min(w, width); ++x)
                    out[static_cast<std::size_t>(y) * w + x] = pixels[static_cast<std::size_t>(y) * width + x];
            return out;
        };
        current = resized(current);
        persistent = resized(persistent);
        width = w;
        height = h;
    }
};

// Random writes, whole-row overwrites, clears, commits and resizes, each
// followed by a comparison of every pixel with the plain picture.
TEST(MemoryPictureTest, SharedRowsBehaveLikeTwoFullCopies)
{
    std::mt19937 random(7);
    MemoryPicture picture(5, 4);
    PlainPicture plain;
    plain.resize(5, 4);
    for (int step = 0; step < 3000; ++step) {
        const int action = static_cast<int>(random() % 10);
        const std::uint32_t colour = random();
        // The size guards keep the modulo from dividing by zero, and a draw they reject falls
        // through to a later branch. With height 0 a draw of 2 becomes a commit; with width 0 but
        // some rows it overwrites a row of no pixels.
        if (action < 4 && plain.height > 0 && plain.width > 0) {
            const int x = static_cast<int>(random() % plain.width);
            const int y = static_cast<int>(random() % plain.height);
            picture.scanLine(y)[x] = colour;
            plain.current[static_cast<std::size_t>(y) * plain.width + x] = colour;
        } else if (action < 6 && plain.height > 0) {
            const int y = static_cast<int>(random() % plain.height);
            std::uint32_t* row = picture.rowToOverwrite(y);
            for (int x = 0; x < plain.width; ++x) {
                row[x] = colour + x;
                plain.current[static_cast<std::size_t>(y) * plain.width + x] = colour + x;
            }
        } else if (action == 6) {
            picture.clear();
            plain.current = plain.persistent;
        } else if (action < 9) {
            picture.commit();
            plain.persistent = plain.current;
        } else {
            // Sizes run from 0 to 6 by 0 to 5, so empty pictures turn up during the run as well.
            const int w = static_cast<int>(random() % 7);
            const int h = static_cast<int>(random() % 6);
            picture.resize(w, h);
            plain.resize(w, h);
        }
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x)
                ASSERT_EQ(picture.pixel(x, y), plain.current[static_cast<std::size_t>(y) * plain.width + x])
                    << "step " << step << " at " << x << ',' << y;
        if (step % 50 == 0)
            ASSERT_EQ(picture.pixels(), plain.current) << "step " << step;
    }
}

}  // namespace
}  // namespace quil
