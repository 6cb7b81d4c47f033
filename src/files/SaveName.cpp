/*
 * Judges a save path by asking the file system about its folder, without creating anything.
 */
#include "files/SaveName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

namespace quil {

namespace {

// The longest name the folder's file system takes; NAME_MAX when it does not say.
std::size_t LongestName(const std::string& folder)
{
    // -1 means either an error or no fixed limit.
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

}  // namespace

std::optional<SaveNameProblem> CheckSaveName(const std::string& path)
{
    // PATH_MAX counts the terminating zero.
    if (path.size() >= PATH_MAX) return SaveNameProblem::NameTooLong;
    const std::filesystem::path chosen(path);
    const std::string name = chosen.filename().string();
    // A bare name such as "map.bin" has no parent and is judged in the current folder.
    const std::string folder = chosen.has_parent_path() ? chosen.parent_path().string() : std::string(".");
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        // Any other failure, such as a folder that may not be searched, counts as missing.
        return errno == ENAMETOOLONG ? SaveNameProblem::NameTooLong : SaveNameProblem::MissingFolder;
    }
    if (!S_ISDIR(status.st_mode)) return SaveNameProblem::MissingFolder;
    if (name.size() > LongestName(folder)) return SaveNameProblem::NameTooLong;
    return std::nullopt;
}

}  // namespace quil
