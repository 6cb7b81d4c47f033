#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// Byte-array and file helpers of the tile map. Arrays are 0-based: the
// 1-based "index i" that InsertBytes and RemoveBytes take is element i - 1,
// which is also the file offset of that byte.

// Length in bytes of a regular file; nothing when it is missing, not a
// regular file or cannot be examined. Lets the loader judge a map file's
// length before reading it.
std::optional<std::int64_t> FileLength(const std::string& path);

// Re-creates bytes with count elements (the file's length when count is 0)
// and fills them from the file starting at the zero-based start offset;
// elements the file has no bytes for stay 0, which is no failure. Returns
// false when the file is no regular file, cannot be opened or read, or start
// or count is negative; bytes then holds count zeros (none when count is not
// positive).
[[nodiscard]] bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                                 std::int32_t start, std::int32_t count);

// The first limit bytes of a regular file, or all of a shorter one; nothing
// when the path names no regular file or a read fails. Lets the loader judge
// a map file's length without reading a huge file whole.
std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, std::size_t limit);

// Writes all of bytes at the zero-based start offset, creating the file when
// it is missing; bytes beyond the written range are kept, so the file is
// never shortened (a gap before start reads as zeros). Returns false when
// the path names something other than a regular file (a folder, a pipe, a
// device), the file cannot be opened or written, or start is negative.
[[nodiscard]] bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                  std::int32_t start);

// True only when another process holds the file open. A missing file, a path
// that is no regular file, the file open only in this process and every
// failure to find out give false.
bool IsFileLocked(const std::string& path);

// Grows bytes by count zeros placed at the 1-based index; an index after the
// last byte appends them. A count below 1 does nothing (whatever the index);
// otherwise an index below 1 throws std::out_of_range and changes nothing.
void InsertBytes(std::vector<std::uint8_t>& bytes, std::int32_t index, std::int32_t count);

// Removes the count bytes starting at the 1-based index, as far as the array
// holds them: a run reaching past the end removes only the bytes from index
// on, and an index after the last byte removes nothing. A count below 1 does
// nothing; otherwise an index below 1 throws std::out_of_range and changes
// nothing.
void RemoveBytes(std::vector<std::uint8_t>& bytes, std::int32_t index, std::int32_t count);

// Directions of ShiftTileMap, in the order of the shift buttons.
enum ShiftDirection : std::int16_t {
    kShiftUp = 0,     // the top row becomes the bottom row
    kShiftDown = 1,   // the bottom row becomes the top row
    kShiftRight = 2,  // the right-most column becomes the left-most
    kShiftLeft = 3,   // the left-most column becomes the right-most
};

// Rotates the width x height map held at the start of bytes by one cell.
// An entry is 8 / divisor bytes (divisor 4: 4BPP, 8: 8BPP) and moves whole.
// Bytes after the map are not touched. Nothing changes for another
// direction or divisor, a width or height below 1, or when bytes holds
// fewer than width x height entries (a map file of unguessed size).
void ShiftTileMap(std::vector<std::uint8_t>& bytes, std::int16_t direction, std::int32_t width,
                  std::int32_t height, std::int16_t divisor);

}  // namespace quil
