#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quil {

// A map file holds only the entries, so its size in cells is guessed from
// its length and the size of its entries: 2 bytes (4BPP and 8BPP text, the
// 4BPP table) or 1 byte (8BPP).

struct MapSize {
    std::int32_t width;   // cells
    std::int32_t height;  // cells
};

// Tried in this order; the first row whose cell count equals the file's
// entry count wins.
inline constexpr MapSize kRecognisedMapSizes[] = {
    {30, 20}, {32, 20}, {32, 32}, {64, 32}, {64, 64},
};

struct LengthBounds {
    std::int64_t smallest;  // bytes, inclusive
    std::int64_t largest;   // bytes, inclusive
};

// 64 to 4096 entries in either mode.
inline constexpr LengthBounds k4BppLengthBounds{128, 8192};
inline constexpr LengthBounds k8BppLengthBounds{64, 4096};

constexpr std::size_t EntryByteCount(bool twoByteEntries)
{
    return twoByteEntries ? 2 : 1;
}

constexpr bool IsAcceptedMapLength(std::int64_t length, bool twoByteEntries)
{
    const LengthBounds bounds = twoByteEntries ? k4BppLengthBounds : k8BppLengthBounds;
    return length >= bounds.smallest && length <= bounds.largest;
}

// The recognised size of a file of this length; nothing when the length is
// no whole number of entries (an odd length of 2-byte entries) or matches no
// row.
constexpr std::optional<MapSize> GuessMapSize(std::int64_t length, bool twoByteEntries)
{
    const auto entryBytes = static_cast<std::int64_t>(EntryByteCount(twoByteEntries));
    if (length % entryBytes != 0) return std::nullopt;
    const std::int64_t entries = length / entryBytes;
    for (const MapSize& size : kRecognisedMapSizes) {
        if (entries == std::int64_t{size.width} * size.height) return size;
    }
    return std::nullopt;
}

}  // namespace quil
