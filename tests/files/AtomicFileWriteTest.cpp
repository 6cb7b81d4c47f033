/*
 * Checks, on real files in a scratch folder, that a file is either replaced whole or left as it
 * was, alone and in a group. The fixture makes an empty folder for the test and removes it
 * afterwards; the tests put files there, run the write, then look at content, permissions and the
 * number of entries. That number is how a forgotten temporary file would show.
 */
#include "files/AtomicFileWrite.h"
#include "files/SavedTogether.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace quil {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class AtomicFileWriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, so tests of one run do not share files;
        // what an earlier run left under the same name is removed first.
        folder_ = fs::temp_directory_path() / ("quil-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // Tests leave entries without write permission, which can stop removal on some systems, so
        // the owner's rights are added back first.
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    static Bytes Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const std::string& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // Nothing but the named entries: no temporary file was left behind.
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

    fs::path folder_;
};

TEST_F(AtomicFileWriteTest, ReplacesTheFileALinkNamesKeepingLinkAndPermissions)
{
    const std::string file = path("game.gba"), link = path("link.gba");
    Put(file, {1, 2, 3});
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The target is relative, so it is looked up from the link's own folder and not from the
    // working directory.
    fs::create_symlink("game.gba", link);
    // The result is an optional error text; an empty one means the file was written.
    ASSERT_FALSE(WriteFileAtomically(link, Bytes{4, 5, 6, 7}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(file), (Bytes{4, 5, 6, 7}));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicFileWriteTest, RefusesFoldersAndReadOnlyFilesAndLeavesThem)
{
    const std::string readOnly = path("locked.bin");
    Put(readOnly, {9});
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_directory(path("folder"));
    EXPECT_EQ(WriteFileAtomically(readOnly, Bytes{1}), std::optional<std::string>("The file is read-only."));
    EXPECT_EQ(WriteFileAtomically(path("folder"), Bytes{1}), std::optional<std::string>("It is not a regular file."));
    EXPECT_EQ(Read(readOnly), Bytes{9});
    EXPECT_TRUE(fs::is_directory(path("folder")));
    EXPECT_EQ(Entries(), 2u);
}

// One file that cannot be written keeps every other from being put in place.
TEST_F(AtomicFileWriteTest, FilesSavedTogetherAreAllOrNothing)
{
    Put(path("a.bin"), {1});
    Put(path("locked.bin"), {2});
    fs::permissions(path("locked.bin"), fs::perms::owner_read);
    const std::vector<FileToSave> blocked = {{path("a.bin"), {3}}, {path("new.bin"), {4}}, {path("locked.bin"), {5}}};
    // The result is the index of the file that failed: locked.bin is the third, so 2, although the
    // two before it could have been written.
    EXPECT_EQ(SaveTogether(blocked), std::optional<std::size_t>(2));
    EXPECT_EQ(Read(path("a.bin")), Bytes{1});
    EXPECT_FALSE(fs::exists(path("new.bin")));
    EXPECT_EQ(Entries(), 2u);

    EXPECT_FALSE(SaveTogether({{path("a.bin"), {3}}, {path("new.bin"), {4}}}));
    EXPECT_EQ(Read(path("a.bin")), Bytes{3});
    EXPECT_EQ(Read(path("new.bin")), Bytes{4});
    EXPECT_EQ(Entries(), 3u);
}

}  // namespace
}  // namespace quil
