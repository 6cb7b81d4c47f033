#pragma once

#include "desktop/FileKind.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quil {

struct RecentFile {
    std::string path;
    FileKind kind;

    bool operator==(const RecentFile&) const = default;
};

// The files opened last, newest first, each path once.
inline constexpr std::size_t kRecentFileLimit = 8;

// Puts the file first; an earlier entry of the same path goes, and the list
// keeps no more than kRecentFileLimit entries.
void NoteOpened(std::vector<RecentFile>& list, const RecentFile& file);
// Removes every entry of the path.
void Forget(std::vector<RecentFile>& list, const std::string& path);

}  // namespace quil
