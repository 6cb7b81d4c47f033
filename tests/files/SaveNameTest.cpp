/*
 * Builds paths from a folder, a plain file and a dangling link, and expects CheckSaveName to give
 * nullopt for a usable name or else the problem that stops it.
 */
#include "files/SaveName.h"

#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace quil {
namespace {

TEST(CheckSaveName, NeedsAnExistingFolderAndANameTheFileSystemHolds)
{
    HostileFiles files;
    const std::string folder = files.Make(HostileKind::Folder, "folder");
    const std::string plainFile = files.Make(HostileKind::Empty, "plain");
    // A single name of NAME_MAX characters still passes. One more 'n' is refused, whether the long
    // name is the file itself or a folder on the way to it.
    const std::string longest(NAME_MAX, 'n');
    const struct {
        std::string path;
        std::optional<SaveNameProblem> problem;
    } cases[] = {
        {folder + "/map.raw", std::nullopt},
        {folder + "/" + longest, std::nullopt},
        {"map.raw", std::nullopt},  // the working folder
        {folder + "/missing/map.raw", SaveNameProblem::MissingFolder},
        {plainFile + "/map.raw", SaveNameProblem::MissingFolder},
        {files.Make(HostileKind::DanglingLink, "link") + "/map.raw", SaveNameProblem::MissingFolder},
        {folder + "/" + longest + "n", SaveNameProblem::NameTooLong},
        {folder + "/" + longest + "n/map.raw", SaveNameProblem::NameTooLong},
        {folder + "/" + std::string(PATH_MAX, 'p'), SaveNameProblem::NameTooLong},
    };
    for (const auto& c : cases) {
        // Only 80 characters are printed, as the longest case runs past PATH_MAX.
        EXPECT_EQ(CheckSaveName(c.path), c.problem) << c.path.substr(0, 80);
    }
}

}  // namespace
}  // namespace quil
