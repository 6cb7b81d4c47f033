#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

struct FileToSave {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// Writes every file beside its place under a temporary name, on disk, and
// only when all are written puts each in place, so a failed write leaves
// every old file as it was. A link is followed to the file it names; a file
// put in place keeps the permissions of the one it replaces. The index of
// the first file that could not be written; nothing when all were.
std::optional<std::size_t> SaveTogether(const std::vector<FileToSave>& files);

}  // namespace quil
