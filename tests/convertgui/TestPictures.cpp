/*
 * Draws repeatable random pictures for the import tests. One seeded generator makes the tile
 * patterns and then places them, so the order of the draws is part of the result: an extra draw
 * anywhere changes everything after it. Place does the drawing for both truecolour pictures and
 * leaves the choice of colour to its caller.
 */
#include "TestPictures.h"

#include <random>
#include <vector>

namespace quil {

namespace {

constexpr int kCell = 8;
const QRgb kBackground = qRgb(3, 5, 2);

struct Pattern {
    int values[kCell][kCell];  // 0 is the background
};

// The range includes both ends, so values = 15 gives 16 possibilities, background included.
std::vector<Pattern> RandomPatterns(int count, int values, std::mt19937& random)
{
    std::uniform_int_distribution<int> value(0, values);
    std::vector<Pattern> patterns(static_cast<std::size_t>(count));
    for (Pattern& pattern : patterns)
        for (auto& row : pattern.values)
            for (int& v : row) v = value(random);
    return patterns;
}

// Each cell shows a pattern, maybe flipped, in colours colour(cell, value).
template <typename Colour>
QImage Place(int columns, int rows, const std::vector<Pattern>& patterns, std::mt19937& random, Colour colour)
{
    QImage image(columns * kCell, rows * kCell, QImage::Format_RGB32);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(patterns.size()) - 1);
    std::uniform_int_distribution<int> flip(0, 7);
    for (int cy = 0; cy < rows; ++cy) {
        for (int cx = 0; cx < columns; ++cx) {
            const Pattern& pattern = patterns[static_cast<std::size_t>(pick(random))];
            const int flips = flip(random);  // 1 to 3 flip, one in four
            const int cell = cy * columns + cx;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    // 1 mirrors left to right, 2 top to bottom and 3 both ways; the other values
                    // leave the pattern as it is. When mirrored, x = 0 reads pattern column 7.
                    const int px = flips == 1 || flips == 3 ? kCell - 1 - x : x;
                    const int py = flips == 2 || flips == 3 ? kCell - 1 - y : y;
                    image.setPixel(cx * kCell + x, cy * kCell + y, colour(cell, pattern.values[py][px]));
                }
        }
    }
    // A random pattern would put the background here only by chance, and the import starts with
    // this pixel's colour as the transparent one.
    image.setPixel(0, 0, kBackground);
    return image;
}

}  // namespace

QImage BankedPicture(int columns, int rows, int patterns, int groups, unsigned seed)
{
    std::mt19937 random(seed);
    const std::vector<Pattern> shapes = RandomPatterns(patterns, 15, random);
    std::uniform_int_distribution<int> group(0, groups - 1);
    std::vector<int> groupOfCell(static_cast<std::size_t>(columns * rows));
    for (int& g : groupOfCell) g = group(random);
    return Place(columns, rows, shapes, random, [&](int cell, int value) {
        if (value == 0) return kBackground;
        const int g = groupOfCell[static_cast<std::size_t>(cell)];
        // Green tells the groups apart and is at least 13, clear of the background's 5. Group 1
        // with value 2 gives red 19, green 21 and blue 8 * 17 + 7 = 143.
        return qRgb(8 * value + 3, 8 * (g + 1) + 5, 8 * ((g * 15 + value) % 32) + 7);
    });
}

QImage ManyColourPicture(int columns, int rows, int patterns, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    const std::vector<Pattern> shapes = RandomPatterns(patterns, colours, random);
    return Place(columns, rows, shapes, random, [](int, int value) {
        if (value == 0) return kBackground;
        // Red counts through 32 steps and green moves on after each round, so values stay
        // distinct: 33 gives red 12, green 18 and blue 241.
        return qRgb(8 * (value % 32) + 4, 8 * (value / 32 + 1) + 2, 8 * (31 - value % 32) + 1);
    });
}

QImage IndexedPicture(int columns, int rows, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(columns * kCell, rows * kCell, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 32; ++i) table << qRgb(8 * i + 6, 255 - 8 * i, 8 * (i % 5) * 6 + 1);
    table[16] = table[0];
    // Must come before the pixels are set, since setPixel rejects an index outside the colour
    // table.
    image.setColorTable(table);
    std::uniform_int_distribution<int> bank(0, 1), value(0, 15);
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < columns; ++cx) {
            // Starts the cell at index 0 or 16, so its pixels never mix the two banks.
            const int first = 16 * bank(random);
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    image.setPixel(cx * kCell + x, cy * kCell + y, static_cast<uint>(first + value(random)));
        }
    return image;
}

}  // namespace quil
