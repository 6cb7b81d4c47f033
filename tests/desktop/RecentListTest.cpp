/*
 * Checks the list of recently opened files through the two functions that change it, one adding a
 * path and one removing it.
 */
#include "desktop/RecentList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace quil {
namespace {

TEST(RecentList, NewestFirstEachPathOnceAtMostEight)
{
    std::vector<RecentFile> list;
    // Ten paths go in and eight stay, so /f0 and /f1 fall off the end.
    for (int i = 0; i < 10; ++i) NoteOpened(list, {"/f" + std::to_string(i), FileKind::TileSet});
    ASSERT_EQ(list.size(), kRecentFileLimit);
    EXPECT_EQ(list.front().path, "/f9");
    EXPECT_EQ(list.back().path, "/f2");

    // Opened again, as another kind: moves to the front with its new kind.
    NoteOpened(list, {"/f5", FileKind::TileMap});
    ASSERT_EQ(list.size(), kRecentFileLimit);
    EXPECT_EQ(list.front(), (RecentFile{"/f5", FileKind::TileMap}));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const RecentFile& f) { return f.path == "/f5"; }), 1);
    EXPECT_EQ(list[1].path, "/f9");
    // Moving /f5 to the front takes its old place away, so nothing is pushed out and /f2 stays
    // last.
    EXPECT_EQ(list.back().path, "/f2");
}

TEST(RecentList, ForgetRemovesOnlyThatPath)
{
    std::vector<RecentFile> list;
    NoteOpened(list, {"/a.png", FileKind::TileSet});
    NoteOpened(list, {"/b.raw", FileKind::TileMap});
    Forget(list, "/a.png");
    EXPECT_EQ(list, (std::vector<RecentFile>{{"/b.raw", FileKind::TileMap}}));
    // A path that is not listed must leave the list alone.
    Forget(list, "/missing");
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace quil
