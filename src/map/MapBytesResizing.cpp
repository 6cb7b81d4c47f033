/*
 * Resizes a row-by-row map in place, by inserting or removing bytes at the end of each row and
 * then after the last kept row.
 */
#include "map/MapBytesResizing.h"

#include "tilemap/bytes/YetAnotherModule.h"

namespace quil {

namespace {

// InsertBytes and RemoveBytes count from 1.
std::int32_t OneBased(std::size_t offset)
{
    return static_cast<std::int32_t>(offset + 1);
}

void ChangeColumns(std::vector<std::uint8_t>& bytes, int width, int height, int newWidth, std::size_t entryBytes)
{
    const std::size_t oldRow = width * entryBytes;
    const std::size_t newRow = newWidth * entryBytes;
    // Going from 2 to 3 columns of 2-byte entries, row 0 ends at byte 4 and gains 2 bytes; row 1
    // then ends at 1 * 6 + 4 = 10.
    for (int row = 0; row < height; ++row) {
        // Rows above this one already have their new length.
        const std::size_t rowEnd = row * newRow + oldRow;
        if (newRow > oldRow)
            InsertBytes(bytes, OneBased(rowEnd), static_cast<std::int32_t>(newRow - oldRow));
        else
            RemoveBytes(bytes, OneBased(rowEnd - (oldRow - newRow)), static_cast<std::int32_t>(oldRow - newRow));
    }
}

void ChangeRows(std::vector<std::uint8_t>& bytes, int width, int height, int newHeight, std::size_t entryBytes)
{
    const std::size_t row = width * entryBytes;
    if (newHeight > height)
        InsertBytes(bytes, OneBased(height * row), static_cast<std::int32_t>((newHeight - height) * row));
    else
        RemoveBytes(bytes, OneBased(newHeight * row), static_cast<std::int32_t>((height - newHeight) * row));
}

}  // namespace

void ResizeMapBytes(std::vector<std::uint8_t>& bytes, int width, int height, int newWidth, int newHeight,
                    std::size_t entryBytes)
{
    const std::size_t mapBytes = static_cast<std::size_t>(width) * height * entryBytes;
    // The offsets below assume a complete map, so a short one is filled up first.
    if (bytes.size() < mapBytes)
        bytes.resize(mapBytes, 0);
    if (newWidth != width)
        ChangeColumns(bytes, width, height, newWidth, entryBytes);
    // The rows have their new length by now, hence newWidth; the old width would put the cut in
    // the wrong place.
    if (newHeight != height)
        ChangeRows(bytes, newWidth, height, newHeight, entryBytes);
}

}  // namespace quil
