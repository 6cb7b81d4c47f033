#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quil {

// A file's new bytes written and synced beside it under a temporary name,
// not yet in its place.
struct StagedFile {
    std::string temporary;
    std::string target;  // the file the path names, through any links
};

struct FileStaging {
    std::optional<StagedFile> staged;
    std::string error;  // why there is none
};

// The first half of an atomic write, for programs without Qt: the bytes
// beside the file a path names (a link is followed), with the permissions of
// the file they are to replace. Never over a device, pipe or folder, nor
// over a file that may not be written.
FileStaging StageFile(const std::string& path, std::span<const std::uint8_t> bytes);
// The second half: the staged file takes its target's place. Nothing on
// success, else why not (and the staged file is gone).
std::optional<std::string> PutInPlace(const StagedFile& file);
// A staged file that is not to be put in place after all.
void DiscardStaged(const StagedFile& file);

// Writes the bytes whole or not at all: staged, then put in place. Nothing
// on success, else why not.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether a file stands at path that no one may write to (its write bits all
// clear), which a rename over it would otherwise ignore.
bool IsReadOnlyFile(const std::string& path);

}  // namespace quil
