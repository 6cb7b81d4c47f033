/*
 * Checks how a set of dropped paths is sorted into one tile set, one map and a list of refusals,
 * and which names count as map files. The kinds come from a lookup passed in as a function, so no
 * real files are needed.
 */
#include "desktop/DropPlan.h"

#include <gtest/gtest.h>

#include <map>

namespace quil {
namespace {

TEST(DropPlan, TileSetThenMapWhateverTheOrderTheRestRefused)
{
    const std::map<std::string, FileKind> kinds{
        {"map.raw", FileKind::TileMap}, {"set.png", FileKind::TileSet},
        {"other.tmap", FileKind::TileMap}, {"second.bmp", FileKind::TileSet}};
    const DropKindOf kindOf = [&kinds](const std::string& path) -> std::optional<FileKind> {
        const auto found = kinds.find(path);
        return found == kinds.end() ? std::nullopt : std::optional(found->second);
    };

    // The first path of each kind wins, and the refused ones keep the order in which they were
    // dropped.
    const DropPlan plan = PlanDrop({"map.raw", "notes.txt", "set.png", "other.tmap", "second.bmp"}, kindOf);
    EXPECT_EQ(plan.tileSet, "set.png");
    EXPECT_EQ(plan.tileMap, "map.raw");
    EXPECT_EQ(plan.refused, (std::vector<std::string>{"notes.txt", "other.tmap", "second.bmp"}));

    const DropPlan mapOnly = PlanDrop({"map.raw"}, kindOf);
    EXPECT_FALSE(mapOnly.tileSet);
    EXPECT_EQ(mapOnly.tileMap, "map.raw");
    EXPECT_TRUE(mapOnly.refused.empty());
}

TEST(DropPlan, MapExtensionsInAnyCase)
{
    // Only the last extension counts, and a bare .raw is enough.
    for (const char* path : {"a.raw", "a.RAW", "dir.x/a.TMap", ".raw", "title.bin", "A.BIN"}) EXPECT_TRUE(HasMapExtension(path)) << path;
    for (const char* path : {"a.rawx", "a_raw", "raw", "a.tma", "a.png", "a.bint", ""}) EXPECT_FALSE(HasMapExtension(path)) << path;
}

}  // namespace
}  // namespace quil
