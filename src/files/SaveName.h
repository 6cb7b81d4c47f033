#pragma once

#include <optional>
#include <string>

namespace quil {

// Why no file can be created under a chosen name.
enum class SaveNameProblem {
    MissingFolder,  // the folder the name is in does not exist (or is no folder)
    NameTooLong,    // the name, or the whole path, is longer than the file system holds
};

// The problem with saving a new file at path; nothing when its folder exists
// and the file system can hold the name. Whether the folder may be written to
// is left to the write itself.
std::optional<SaveNameProblem> CheckSaveName(const std::string& path);

}  // namespace quil
