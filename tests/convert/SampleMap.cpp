/*
 * Writes the map row by row as little-endian 16-bit entries; the row picks the region first, then
 * the column picks the tile. The generator has a fixed seed and is drawn from only for the rows
 * from 48 down.
 */
#include "SampleMap.h"

#include <random>

namespace quil::test {

namespace {

constexpr int kSide = 64;

std::uint16_t Entry(int tile, int bank, bool hflip = false, bool vflip = false)
{
    return static_cast<std::uint16_t>(tile | (hflip ? 0x400 : 0) | (vflip ? 0x800 : 0) | (bank << 12));
}

std::uint16_t CellEntry(int x, int y, std::mt19937& random)
{
    if (y < 24) {
        const bool cloud = (y % 8 == 2 || y % 8 == 3) && ((x + y * 3) % 21) < 4;
        if (cloud) return Entry(1 + (x + y) % 4, 1, (x / 21) % 2 == 1);
        // Row 8 starts at tile 32, row 9 at 72. Clouds are tested first, so they cover a few logo
        // cells in rows 10 and 11.
        if (y >= 8 && y < 16 && x >= 12 && x < 52) return Entry(32 + (y - 8) * 40 + (x - 12), 2);
        return Entry(0, 0);
    }
    if (y < 48) {
        // The pattern shifts two columns every 4 rows.
        const int phase = (x + (y / 4) * 2) % 8;
        return Entry(360 + phase + (y % 4) * 8, 3 + (y / 12) % 2, phase >= 4, false);
    }
    return Entry(400 + static_cast<int>(random() % 96), 5, random() % 2 == 0, random() % 4 == 0);
}

}  // namespace

std::vector<std::uint8_t> SampleMap64()
{
    std::mt19937 random(64);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kSide * kSide * 2);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::uint16_t entry = CellEntry(x, y, random);
            bytes.push_back(static_cast<std::uint8_t>(entry & 0xff));
            bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
        }
    }
    return bytes;
}

}  // namespace quil::test
