/*
 * Draws test pictures from a seed: it first makes a stock of random 8 x 8 patterns, then stamps
 * one into most cells and leaves the others as background. Patterns hold colour slots instead of
 * colours, and GroupColour turns a slot into a pixel only when it is drawn.
 */
#include "SamplePictures.h"

#include <random>
#include <vector>

namespace quil::test {

namespace {

constexpr std::uint32_t kBackground = 0xff102030u;

// 15 colours of group g, distinct from every other group's and from the
// background even once cut to 15 bits.
std::uint32_t GroupColour(int group, int k)
{
    // Multiples of 8 lose nothing when cut to 5 bits. Red tells the groups apart, which holds for
    // groups 0 to 30, and green tells k apart.
    const unsigned red = 8u * static_cast<unsigned>(group + 1);
    const unsigned green = 8u * static_cast<unsigned>(k + 1);
    const unsigned blue = 8u * static_cast<unsigned>((group * 7 + k) % 31);
    return 0xff000000u | (red << 16) | (green << 8) | blue;
}

}  // namespace

// Needs at least one pattern and one group, since both counts are used as divisors.
SourcePicture TiledPicture(int columns, int rows, int baseTiles, int groups, unsigned seed)
{
    std::mt19937 random(seed);
    struct Pattern {
        int group;
        std::vector<int> slots;  // 0 = background, 1-15 the group's colours
    };
    std::vector<Pattern> patterns;
    for (int t = 0; t < baseTiles; ++t) {
        Pattern p{static_cast<int>(random() % static_cast<unsigned>(groups)), std::vector<int>(64)};
        for (int& s : p.slots) s = static_cast<int>(random() % 16);
        patterns.push_back(std::move(p));
    }
    SourcePicture picture{columns * 8, rows * 8, {}, {}, {}};
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, kBackground);
    for (int cell = 0; cell < columns * rows; ++cell) {
        // The first cell is background, so the top-left pixel is transparent.
        if (cell == 0 || random() % 8 == 0) continue;
        const Pattern& p = patterns[random() % patterns.size()];
        const bool h = random() % 8 == 0, v = random() % 8 == 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Flips read the pattern backwards: with h set, x = 0 takes column 7.
                const int slot = p.slots[static_cast<std::size_t>((v ? 7 - y : y) * 8 + (h ? 7 - x : x))];
                // With 64 columns, cell 65 starts at pixel row 8, column 8.
                const std::size_t at = static_cast<std::size_t>(((cell / columns) * 8 + y) * picture.width +
                                                                (cell % columns) * 8 + x);
                picture.pixels[at] = slot == 0 ? kBackground : GroupColour(p.group, slot - 1);
            }
        }
    }
    return picture;
}

SourcePicture LargePicture()
{
    return TiledPicture(64, 64, 300, 12, 512);
}

}  // namespace quil::test
