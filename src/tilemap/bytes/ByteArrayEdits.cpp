/*
 * Inserts and removes runs of bytes by 1-based index, clamping both edits to the end of the array.
 * The count is tested before the index is converted, so a count below 1 returns before the check
 * that can throw.
 */
#include "YetAnotherModule.h"

#include <algorithm>
#include <stdexcept>

namespace quil {

namespace {

// Element position of a 1-based index; refused below 1.
std::size_t PositionOfIndex(std::int32_t index, const char* operation)
{
    // Tested before the cast, because 0 - 1 would wrap to a huge unsigned position.
    if (index < 1) throw std::out_of_range(std::string(operation) + ": index below 1");
    return static_cast<std::size_t>(index) - 1;
}

}  // namespace

void InsertBytes(std::vector<std::uint8_t>& bytes, std::int32_t index, std::int32_t count)
{
    if (count < 1) return;
    const std::size_t position = std::min(PositionOfIndex(index, "InsertBytes"), bytes.size());
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position), static_cast<std::size_t>(count), 0);
}

void RemoveBytes(std::vector<std::uint8_t>& bytes, std::int32_t index, std::int32_t count)
{
    if (count < 1) return;
    const std::size_t first = PositionOfIndex(index, "RemoveBytes");
    if (first >= bytes.size()) return;
    // With 10 bytes, index 9 and count 5, first is 8 and last is min(10, 13) = 10, so two bytes
    // go.
    const std::size_t last = std::min(bytes.size(), first + static_cast<std::size_t>(count));
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                bytes.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace quil
