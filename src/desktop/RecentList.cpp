/*
 * Keeps a list of opened files in order of use.
 */
#include "desktop/RecentList.h"

#include <algorithm>

namespace quil {

void NoteOpened(std::vector<RecentFile>& list, const RecentFile& file)
{
    // file must not refer into list, because Forget() shifts entries before it is copied.
    Forget(list, file.path);
    list.insert(list.begin(), file);
    if (list.size() > kRecentFileLimit) list.resize(kRecentFileLimit);
}

void Forget(std::vector<RecentFile>& list, const std::string& path)
{
    std::erase_if(list, [&path](const RecentFile& entry) { return entry.path == path; });
}

}  // namespace quil
