#pragma once

#include "tilemap/bytes/MapFileFormat.h"

#include <cstddef>
#include <optional>

namespace quil {

// How a map's own file, read again after it changed on disk, is laid out.
// A file of the length a save of the map writes (its bytes, plus the extra
// bytes when they are added) keeps the map's size, and the extra bytes are
// not taken for entries: a save read back never grows the map. A file of
// any other length is sized as an open sizes it, by the guess.
struct ReloadedMapLayout {
    std::optional<MapSize> size;  // nothing when the guess knows no size
    std::size_t bytesKept = 0;    // the file's bytes the map takes
    bool ownSize = false;         // the map keeps the size it had
};

constexpr ReloadedMapLayout LayOutReloadedMap(std::size_t fileLength, std::size_t mapLength, std::size_t extraLength,
                                              MapSize mapSize, bool twoByteEntries)
{
    if (fileLength == mapLength)
        return {mapSize, mapLength, true};
    if (extraLength > 0 && fileLength == mapLength + extraLength)
        return {mapSize, mapLength, true};
    return {GuessMapSize(static_cast<std::int64_t>(fileLength), twoByteEntries), fileLength, false};
}

}  // namespace quil
