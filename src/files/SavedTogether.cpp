/*
 * Saves a group of files in two passes, staging every one before the first is put in place, with
 * index k meaning the same file in both passes.
 */
#include "files/SavedTogether.h"

#include "files/AtomicFileWrite.h"
#include "files/KnownFiles.h"

namespace quil {

namespace {

void DiscardAll(const std::vector<StagedFile>& staged, std::size_t from)
{
    for (std::size_t k = from; k < staged.size(); ++k) DiscardStaged(staged[k]);
}

}  // namespace

std::optional<std::size_t> SaveTogether(const std::vector<FileToSave>& files)
{
    std::vector<StagedFile> staged;
    for (std::size_t k = 0; k < files.size(); ++k) {
        FileStaging file = StageFile(files[k].path, files[k].bytes);
        if (!file.staged) {
            DiscardAll(staged, 0);
            return k;
        }
        staged.push_back(std::move(*file.staged));
    }
    for (std::size_t k = 0; k < staged.size(); ++k) {
        // A value here means failure: files before k are already in place and stay, and the staged
        // ones after k are dropped.
        if (PutInPlace(staged[k])) {
            DiscardAll(staged, k + 1);
            return k;
        }
        // The window follows files it opened; what it wrote itself is no change.
        KnownFiles::Shared().Wrote(files[k].path, files[k].bytes);
    }
    return std::nullopt;
}

}  // namespace quil
