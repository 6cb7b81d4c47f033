#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quil {

// On the console a regular background wider than 32 cells is held as
// 32 x 32-cell screenblocks one after another (left then right, top then
// bottom), each row by row. Maps of 2-byte entries (4BPP and 8BPP text) of
// 64 x 32 and 64 x 64 cells may be stored that way in files; the editor
// itself keeps every map row by row.

inline constexpr std::int32_t kScreenblockSide = 32;  // cells

// True for the sizes whose file order differs from row order: maps of 2-byte
// entries 64 cells wide and 32 or 64 cells high. Maps of 1-byte entries are
// row by row on the console, and a 32 x 64 map's two screenblocks already
// follow each other.
bool HasScreenblockLayout(std::int32_t width, std::int32_t height, bool twoByteEntries);

// The entry number, in screenblock order, of cell (x, y) of a map whose
// sides are multiples of kScreenblockSide.
std::size_t ScreenblockEntryIndex(std::int32_t x, std::int32_t y, std::int32_t width);

// Rewrite the map of 2-byte entries at the start of bytes between row order and
// screenblock order. Bytes after the map (entries of an unguessed file, the
// extra zero bytes) stay where they are. Nothing changes for a size without
// a screenblock layout, or when bytes holds less than the whole map.
void ScreenblocksToRowOrder(std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height,
                            bool twoByteEntries);
void RowOrderToScreenblocks(std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height,
                            bool twoByteEntries);

}  // namespace quil
