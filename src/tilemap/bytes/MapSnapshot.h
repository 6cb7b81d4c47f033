#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quil {

// The map as one undo step keeps it: the bytes exactly as TileMapBytes() holds
// them (bytes after the last cell and a short file's missing end included)
// and the size in cells. A map is at most 8 KiB, so a whole copy is a step.
struct MapSnapshot {
    std::vector<std::uint8_t> bytes;
    std::int32_t width = 0;   // cells
    std::int32_t height = 0;  // cells
    // The view's pixels of the rows holding cells without entries, which no
    // redraw from the bytes can bring back; shared between steps that keep
    // the same ones. Null when every cell has its entry.
    std::shared_ptr<const std::vector<std::uint32_t>> pixelsWithoutEntries;

    bool operator==(const MapSnapshot& other) const
    {
        const bool samePixels = pixelsWithoutEntries == other.pixelsWithoutEntries ||
                                (pixelsWithoutEntries && other.pixelsWithoutEntries &&
                                 *pixelsWithoutEntries == *other.pixelsWithoutEntries);
        return bytes == other.bytes && width == other.width && height == other.height && samePixels;
    }
};

// The first row holding a cell without an entry (a short, unguessed file),
// or the height when every cell has its entry. A redraw from the bytes
// repaints only the rows above it completely.
std::int32_t FirstRowWithoutEntry(const MapSnapshot& map, std::size_t entryBytes);

}  // namespace quil
