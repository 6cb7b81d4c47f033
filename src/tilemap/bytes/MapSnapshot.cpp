/*
 * Counts the leading rows of a snapshot that its bytes fill completely.
 */
#include "tilemap/bytes/MapSnapshot.h"

#include <algorithm>

namespace quil {

std::int32_t FirstRowWithoutEntry(const MapSnapshot& map, std::size_t entryBytes)
{
    if (map.width <= 0 || map.height <= 0 || entryBytes == 0)
        return std::max(map.height, std::int32_t{0});
    const std::size_t entries = map.bytes.size() / entryBytes;
    const auto width = static_cast<std::size_t>(map.width);
    // 2000 bytes of 2-byte entries at width 32 are 1000 entries: rows 0 to 30 are full, so the
    // result is 31, unless the height is smaller.
    const std::size_t fullRows = entries / width;
    return static_cast<std::int32_t>(std::min(fullRows, static_cast<std::size_t>(map.height)));
}

}  // namespace quil
