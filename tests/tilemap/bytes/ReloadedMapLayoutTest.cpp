/*
 * Runs LayOutReloadedMap over a table of file lengths and checks the size in cells it gives, the
 * bytes it keeps and whether that size is the map's own. A file as long as the map, with or
 * without the extra bytes, keeps the map's size; other lengths get a guessed size or none.
 */
#include "tilemap/bytes/ReloadedMapLayout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

namespace quil {
namespace {

struct LayoutCase {
    const char* name;
    std::size_t fileLength;
    std::size_t mapLength;
    // Bytes the file may hold beyond mapLength. When they account for the difference they are not
    // kept: 1217 is 1201 + 16, so 1201 stay.
    std::size_t extraLength;
    MapSize mapSize;
    bool twoByteEntries;
    // Empty where the length fits neither the map nor a size the guess knows, such as 1300 bytes
    // for a 1200-byte map.
    std::optional<MapSize> size;
    std::size_t bytesKept;
    bool ownSize;
};

// The map's size in cells is always that of a recognised size or the user's
// own, so the cases name the sizes the guess knows and one it does not.
const LayoutCase kLayouts[] = {
    {"own length", 1200, 1200, 0, {30, 20}, true, MapSize{30, 20}, 1200, true},
    {"own length, a byte after the cells", 1201, 1201, 0, {30, 20}, true, MapSize{30, 20}, 1201, true},
    {"own length plus the extra bytes", 1217, 1201, 16, {30, 20}, true, MapSize{30, 20}, 1201, true},
    {"guessable length plus the extra bytes", 1216, 1200, 16, {30, 20}, true, MapSize{30, 20}, 1200, true},
    {"extra bytes that make a known size", 2048, 1024, 1024, {32, 16}, true, MapSize{32, 16}, 1024, true},
    {"a typed size keeps it", 800, 800, 0, {20, 20}, true, MapSize{20, 20}, 800, true},
    {"8BPP own length plus extra", 608, 600, 8, {30, 20}, false, MapSize{30, 20}, 600, true},
    {"another guessable length", 2048, 1200, 16, {30, 20}, true, MapSize{32, 32}, 2048, false},
    {"another unguessable length", 1300, 1200, 16, {30, 20}, true, std::nullopt, 1300, false},
    {"shorter than the map", 1000, 1200, 0, {30, 20}, true, std::nullopt, 1000, false},
    {"extra bytes not added this time", 1217, 1201, 0, {30, 20}, true, std::nullopt, 1217, false},
    {"8BPP another guessable length", 1024, 600, 0, {30, 20}, false, MapSize{32, 32}, 1024, false},
};

TEST(ReloadedMapLayout, KeepsTheMapsSizeForTheLengthsItsSaveWritesAndGuessesOtherwise)
{
    for (const LayoutCase& c : kLayouts) {
        const ReloadedMapLayout layout =
            LayOutReloadedMap(c.fileLength, c.mapLength, c.extraLength, c.mapSize, c.twoByteEntries);
        // Fatal, because layout.size is dereferenced below whenever the case has a size.
        ASSERT_EQ(layout.size.has_value(), c.size.has_value()) << c.name;
        if (c.size) {
            EXPECT_EQ(layout.size->width, c.size->width) << c.name;
            EXPECT_EQ(layout.size->height, c.size->height) << c.name;
        }
        EXPECT_EQ(layout.bytesKept, c.bytesKept) << c.name;
        EXPECT_EQ(layout.ownSize, c.ownSize) << c.name;
    }
}

}  // namespace
}  // namespace quil
