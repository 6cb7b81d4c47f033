/*
 * Moves whole files between disk and memory for the commands and turns each failure into a
 * CommandFailure that names the path. Commands build their results with MakeOutput and hand them
 * to one SaveAll call, so that they are saved as a group.
 */
#include "cli/CommandFiles.h"

#include "cli/CommandFailure.h"
#include "files/RegularFile.h"
#include "files/SavedTogether.h"

#include <optional>

namespace quil {

namespace {

// Files larger than this are no pictures, maps or streams the commands take.
constexpr std::int64_t kMostInputBytes = std::int64_t{64} << 20;

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) throw CommandFailure{"Cannot read \"" + path + "\"."};
    // The stated length is checked first, so an oversized file is refused without being read.
    if (file->StatedLength() > kMostInputBytes) throw CommandFailure{"\"" + path + "\" is too large."};
    // One byte more than the limit is asked for, so a file that holds more than it stated shows up
    // as too large instead of being cut off unnoticed.
    std::optional<std::vector<std::uint8_t>> bytes = file->ReadUpTo(static_cast<std::size_t>(kMostInputBytes) + 1);
    if (!bytes) throw CommandFailure{"Cannot read \"" + path + "\"."};
    if (bytes->size() > static_cast<std::size_t>(kMostInputBytes)) throw CommandFailure{"\"" + path + "\" is too large."};
    return std::move(*bytes);
}

OutputFile MakeOutput(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return {path, {bytes.begin(), bytes.end()}};
}

OutputFile MakeOutput(const std::string& path, const std::string& text)
{
    return {path, {text.begin(), text.end()}};
}

void SaveAll(const std::vector<OutputFile>& files)
{
    std::vector<FileToSave> saves;
    for (const OutputFile& file : files) saves.push_back({file.path, file.bytes});
    // SaveTogether gives the index of the file that failed. It fits `files` because `saves` was
    // filled in the same order.
    if (const std::optional<std::size_t> failed = SaveTogether(saves))
        throw CommandFailure{"Cannot write \"" + files[*failed].path + "\"."};
}

}  // namespace quil
