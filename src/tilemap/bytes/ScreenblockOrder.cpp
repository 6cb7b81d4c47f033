/*
 * Converts a map in place between row order and screenblock order. Both public conversions call
 * Reorder, which takes every position from ScreenblockEntryIndex and only swaps source and
 * destination by direction, so one conversion undoes the other.
 */
#include "ScreenblockOrder.h"

#include <algorithm>

namespace quil {

namespace {

// Fixed at 2 because HasScreenblockLayout accepts only maps of 2-byte entries.
constexpr std::size_t kEntryBytes = 2;
constexpr std::size_t kScreenblockEntries = std::size_t{kScreenblockSide} * kScreenblockSide;

enum class Direction { ToRowOrder, ToScreenblocks };

void Reorder(std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height, bool twoByteEntries,
             Direction direction)
{
    if (!HasScreenblockLayout(width, height, twoByteEntries)) return;
    // The check above leaves only 64 x 32 and 64 x 64, so the casts see positive values and the
    // product is at most 8192.
    const std::size_t mapBytes = std::size_t(width) * std::size_t(height) * kEntryBytes;
    if (bytes.size() < mapBytes) return;

    // Entries are read from a copy, because writing in place would overwrite entries that have not
    // been moved yet.
    const std::vector<std::uint8_t> source(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(mapBytes));
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t rowEntry = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const std::size_t blockEntry = ScreenblockEntryIndex(x, y, width);
            // For cell (40, 3) of a 64-wide map, rowEntry is 3 * 64 + 40 = 232 and blockEntry is
            // 1024 + 3 * 32 + 8 = 1128. Towards row order, the two bytes at 2256 therefore move to
            // 464.
            const std::size_t from = (direction == Direction::ToRowOrder ? blockEntry : rowEntry) * kEntryBytes;
            const std::size_t to = (direction == Direction::ToRowOrder ? rowEntry : blockEntry) * kEntryBytes;
            std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), kEntryBytes,
                        bytes.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
}

}  // namespace

bool HasScreenblockLayout(std::int32_t width, std::int32_t height, bool twoByteEntries)
{
    return twoByteEntries && width == 2 * kScreenblockSide &&
           (height == kScreenblockSide || height == 2 * kScreenblockSide);
}

std::size_t ScreenblockEntryIndex(std::int32_t x, std::int32_t y, std::int32_t width)
{
    // Whole blocks before the cell are counted first, then the entries within its block. Cell (40,
    // 35) at width 64 lies in block 1 * 2 + 1 = 3 at entry 3 * 32 + 8 = 104, which gives 3 * 1024
    // + 104 = 3176.
    const std::size_t blocksPerRow = std::size_t(width / kScreenblockSide);
    const std::size_t block = std::size_t(y / kScreenblockSide) * blocksPerRow + std::size_t(x / kScreenblockSide);
    const std::size_t inBlock =
        std::size_t(y % kScreenblockSide) * kScreenblockSide + std::size_t(x % kScreenblockSide);
    return block * kScreenblockEntries + inBlock;
}

void ScreenblocksToRowOrder(std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height,
                            bool twoByteEntries)
{
    Reorder(bytes, width, height, twoByteEntries, Direction::ToRowOrder);
}

void RowOrderToScreenblocks(std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height,
                            bool twoByteEntries)
{
    Reorder(bytes, width, height, twoByteEntries, Direction::ToScreenblocks);
}

}  // namespace quil
