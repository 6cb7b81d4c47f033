/*
 * Checks the free-pixel flags of one row against a vector of bools that marks the same pixels.
 * Each step reads a run with among, takes a random part of it with draw and then compares whether
 * anything is left, so a wrong draw shows up in a later read.
 */
#include "scene/FreePixels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quil {
namespace {

// Runs of up to eight pixels drawn at every offset of rows of several
// widths, against a plain list of flags.
TEST(FreePixelsTest, RunsAcrossWordsAgreeWithAListOfFlags)
{
    std::mt19937 random(5);
    for (const int width : {5, 64, 65, 130, 300}) {
        FreePixels free;
        free.reset(width);
        std::vector<bool> model(static_cast<std::size_t>(width), true);
        for (int step = 0; step < 400; ++step) {
            const int offset = static_cast<int>(random() % static_cast<unsigned>(width));
            // Clipped at the row's end: at width 5 and offset 3 a run has at most 2 pixels.
            const int count = std::min(1 + static_cast<int>(random() % 8), width - offset);
            std::uint32_t expected = 0;
            for (int i = 0; i < count; ++i)
                expected |= static_cast<std::uint32_t>(model[static_cast<std::size_t>(offset + i)]) << i;
            ASSERT_EQ(free.among(offset, count), expected) << width << ": " << offset << " + " << count;
            // The mask leaves only pixels still free, so draw is never given a pixel already
            // taken.
            const std::uint32_t drawn = static_cast<std::uint32_t>(random()) & expected;
            free.draw(offset, drawn);
            for (int i = 0; i < count; ++i)
                if (drawn & (1u << i))
                    model[static_cast<std::size_t>(offset + i)] = false;
            ASSERT_EQ(free.any(), std::find(model.begin(), model.end(), true) != model.end());
        }
    }
}

}  // namespace
}  // namespace quil
